/*
 * Turns table layouts into CREATE TABLE and CREATE INDEX statements, and compares a database's
 * recorded version with the program's. createTables does everything in one transaction: what the
 * dialect needs beforehand, then each table with its indexes, then the version table if there is
 * none. Dates and moments may be NULL, which decides both the column definitions and how a primary
 * key is enforced.
 */
#include "platform/sql/schema.h"

#include "platform/runtime/text.h"
#include "platform/sql/dialect.h"
#include "platform/sql/table_sql.h"

#include <algorithm>

namespace vorn {
namespace {

// The names of the dimension indices match without regard to case, in whichever table they stand.
bool holdsIndexName(const Column& column)
{
    return column.name == "INDICE" || column.name == "INDICEPAPA" || column.name == "INDICEHIJO";
}

// Only dates and moments may be NULL; the others get a blank default, as in NOT NULL DEFAULT ''
// for a text or DEFAULT 0 for a number.
std::string definitionOf(const Column& column, const Dialect& dialect)
{
    const std::string_view type =
        holdsIndexName(column) ? dialect.caselessTypeName() : dialect.typeName(column.type);
    if (mayBeNull(column.type))
        return fmt::format("{} {}", column.name, type);
    return fmt::format(
        "{} {} NOT NULL DEFAULT {}", column.name, type, column.type == Type::text ? "''" : "0");
}

// The columns' names, with those that may be NULL put into the {} of `nullable`.
std::string listOf(const Layout& table, const std::vector<std::size_t>& columns, std::string_view nullable)
{
    std::vector<std::string> terms;
    for (const std::size_t position : columns) {
        const Column& column = *table.columns[position];
        // A column that can't be NULL goes through a bare {}, which leaves just its name.
        terms.push_back(replaceAll(mayBeNull(column.type) ? nullable : "{}", "{}", column.name));
    }
    return join(terms, ", ");
}

bool hasDatedKey(const Layout& table)
{
    return std::ranges::any_of(table.primaryKey().columns,
        [&](std::size_t position) { return mayBeNull(table.columns[position]->type); });
}

// The engine makes the index of a primary key that it knows of.
bool needsIndex(const Layout& table, const KeyDefinition& key)
{
    // Creating and dropping must both ask this, or a drop would name an index that was never made.
    // A dated primary key gets no PRIMARY KEY clause, so it needs its index here too.
    return !key.primary || hasDatedKey(table);
}

void createTable(Connection& db, const Layout& table)
{
    const KeyDefinition& primary = table.primaryKey();
    // With a date in the key, uniqueness comes from an index over COALESCE, which turns each NULL
    // into the same fixed date, so two rows alike but for their NULL dates collide.
    const bool datedKey = hasDatedKey(table);

    std::vector<std::string> parts;
    for (const Column* column : table.columns)
        parts.push_back(definitionOf(*column, db.dialect()));
    if (!datedKey)
        parts.push_back(fmt::format("PRIMARY KEY ({})", listOf(table, primary.columns, "{}")));
    db.execute(fmt::format("CREATE TABLE {} ({})", table.name, join(parts, ", ")));

    // SQL's primary keys take no NULL, and its unique indexes take any number of them.
    if (datedKey)
        db.execute(fmt::format("CREATE UNIQUE INDEX {0}_UNIQUE ON {0} ({1})", table.name,
            listOf(table, primary.columns, "COALESCE({}, '00010101')")));
    createIndexes(db, table);
}

} // namespace

void createIndexes(Connection& db, const Layout& table)
{
    // The doubled braces leave a {} for listOf to fill, followed by whatever the dialect adds.
    const std::string nullsFirst = fmt::format("{{}}{}", db.dialect().nullsFirstInIndex());
    for (const KeyDefinition& key : table.keys) {
        if (needsIndex(table, key))
            db.execute(fmt::format("CREATE INDEX {0}_{1} ON {0} ({2}){3}", table.name, key.name,
                listOf(table, fullOrder(table, key), nullsFirst), db.dialect().uniqueEntriesIndex()));
    }
}

void dropIndexes(Connection& db, const Layout& table)
{
    // The PRIMARY KEY or the _UNIQUE index stays, so duplicates are still refused while these are
    // gone.
    for (const KeyDefinition& key : table.keys) {
        if (needsIndex(table, key))
            db.execute(fmt::format("DROP INDEX {}_{}", table.name, key.name));
    }
}

void createTables(Connection& db, const std::vector<const Layout*>& tables)
{
    Transaction transaction(db, "", statementWait);
    for (const std::string& statement : db.dialect().prerequisites())
        db.execute(statement);
    for (const Layout* table : tables)
        createTable(db, *table);
    // A version already recorded is left as it is.
    if (!hasTable(db, versionTable))
        db.execute(fmt::format("CREATE TABLE {} AS SELECT {} AS VERSION", versionTable, schemaVersion));
    transaction.commit();
}

bool hasTable(Connection& db, std::string_view name)
{
    return db.scalar(db.dialect().countTablesNamed(), {name}).integer() > 0;
}

void checkSchemaVersion(Connection& db)
{
    const auto refusal = [](const std::string& text) {
        return SqlError(SqlError::Kind::other, "", text, "");
    };
    if (!hasTable(db, versionTable))
        throw refusal("La base de datos no tiene las tablas de Vorn; se crean con --create");
    const std::int64_t version =
        db.scalar(fmt::format("SELECT MAX(VERSION) FROM {}", versionTable)).integer();
    // An equal or older version passes; only a newer one is refused.
    if (version > schemaVersion)
        throw refusal(
            fmt::format("La base de datos es de una versión más reciente ({}) que la de este programa ({})",
                version, schemaVersion));
}

} // namespace vorn
