/*
 * Turns a table's layout and its record buffer into SELECT, INSERT, UPDATE and DELETE statements
 * whose values travel as parameters. Reads go either through readFirst, which loads one row into
 * the buffer, or through select, which holds the whole result in memory for nextRow to hand over.
 * To change a row, a caller keeps the values it read and gives them to rewriteRow or deleteRow,
 * which put them into the WHERE clause and throw RowConflict when nothing matches. Values are
 * brought to their stored form before they are written or compared.
 */
#include "platform/classes/file_manager.h"

#include "platform/runtime/text.h"
#include "platform/sql/dialect.h"
#include "platform/sql/table_sql.h"

#include <cassert>
#include <numeric>

namespace vorn {
namespace {

using Positions = std::vector<std::size_t>;

Positions allColumns(const Layout& table)
{
    Positions columns(table.columns.size());
    std::iota(columns.begin(), columns.end(), 0);
    return columns;
}

// Most columns of a wide table are blank in every row, and their defaults say the same at no cost.
Positions columnsInUse(const Layout& table, const std::vector<Row>& rows)
{
    std::vector<char> used(table.columns.size());
    used.front() = true; // an INSERT must name one
    for (const Row& row : rows) {
        for (std::size_t position = 0; position < used.size(); ++position) {
            const Value& value = row.at(position);
            // A value of another type than its column counts as used even when it is blank. For
            // rows (1, blank, blank) and (2, blank, 'x') of the columns' own types, the first and
            // third columns are named and the second is left to its default.
            used[position] =
                used[position] || value.type() != table.columns[position]->type || !value.blank();
        }
    }
    Positions columns = allColumns(table);
    std::erase_if(columns, [&](std::size_t position) { return !used[position]; });
    return columns;
}

std::string insertInto(const Layout& table, const Positions& columns)
{
    std::vector<std::string> names;
    for (const std::size_t position : columns)
        names.emplace_back(table.columns[position]->name);
    return fmt::format(
        "INSERT INTO {} ({}) VALUES ({})", table.name, join(names, ", "), parameterMarks(names.size()));
}

// The marks in the INSERT are matched by place alone, so `columns` must be the same positions, in
// the same order, that insertInto was given.
Row storedForm(const Layout& table, const Row& row, const Positions& columns)
{
    Row stored;
    stored.reserve(columns.size());
    for (const std::size_t position : columns)
        stored.push_back(storedForm(*table.columns[position], row.at(position)));
    return stored;
}

Row storedForm(const Layout& table, const Row& row)
{
    return storedForm(table, row, allColumns(table));
}

// Finds the row only while it has the values that were read, so that checking and writing are one step.
Condition unchangedSince(const Row& asRead, const Layout& table, const Dialect& dialect)
{
    Condition condition;
    // The key is tested on its bare columns, a form that an index can serve. The loop after it
    // covers the whole row, key included, in the dialect's form.
    for (const std::size_t position : table.primaryKey().columns)
        condition.addEquals(*table.columns[position], asRead[position]);
    for (std::size_t position = 0; position < table.columns.size(); ++position)
        condition.addEquals(dialect.asRead(*table.columns[position]), asRead[position]);
    return condition;
}

void requireRowFound(std::int64_t rows)
{
    // The count comes from COUNT(*) or from the rows a statement touched. Zero cannot tell a
    // changed row from a deleted one, so the message names both.
    if (rows == 0)
        throw RowConflict("Otro usuario modificó o borró este registro después de que usted lo leyó.");
}

} // namespace

bool FileManager::fetchByKey(const Key& key, const Parameters& values)
{
    const bool found = readFirst(key.definition(), values);
    if (!found)
        buffer_.clear();
    return found;
}

bool FileManager::lookupByKey(const Key& key)
{
    // The key values are taken out of the buffer before readFirst overwrites it with the row
    // found.
    return readFirst(key.definition(), valuesOf(key.definition()));
}

bool FileManager::refetch()
{
    const KeyDefinition& key = buffer_.layout().primaryKey();
    return readFirst(key, valuesOf(key));
}

void FileManager::select(std::string_view clauses, const Parameters& parameters)
{
    // Emptied first, so that a statement that fails yields no rows.
    selected_.clear();
    nextSelected_ = 0;
    // selectAll stops after the table name, so `clauses` can begin with WHERE or go straight to
    // ORDER BY.
    selected_ = db_.query(fmt::format("{} {}", selectAll(), clauses), parameters);
}

bool FileManager::nextRow()
{
    if (nextSelected_ == selected_.size())
        return false;
    // The row is moved out of the result, so it can be read only once; going back takes a new
    // select.
    const Row row = std::move(selected_[nextSelected_++]);
    buffer_.setValues(row);
    return true;
}

void FileManager::addRow()
{
    const Layout& table = buffer_.layout();
    db_.execute(insertInto(table, allColumns(table)), storedForm(table, buffer_.values()));
}

void FileManager::rewriteRow(const Row& asRead)
{
    const Layout& table = buffer_.layout();
    // Both sides are compared in stored form, so a difference that storing would remove does not
    // count as a change.
    const Row before = storedForm(table, asRead);
    const Row after = storedForm(table, buffer_.values());
    const Condition unchanged = unchangedSince(before, table, db_.dialect());

    std::vector<std::string> assignments;
    Parameters parameters;
    for (std::size_t position = 0; position < after.size(); ++position) {
        if (after[position] != before[position]) {
            assignments.push_back(fmt::format("{} = ?", table.columns[position]->name));
            parameters.push_back(after[position]);
        }
    }
    // The marks of SET come before those of WHERE in the statement, so the new values must precede
    // the old ones. If only a name changed from Ana to Eva, the parameters are Eva, then the key,
    // then the whole row as read, Ana included.
    parameters.insert(parameters.end(), unchanged.parameters().begin(), unchanged.parameters().end());

    // With no column changed there is nothing to put after SET. Counting the row under the same
    // condition still reports a conflict, so a save without changes fails just as any other would.
    if (assignments.empty()) {
        const auto count = fmt::format("SELECT COUNT(*) FROM {}{}", table.name, unchanged.where());
        requireRowFound(db_.scalar(count, parameters).integer());
    } else {
        const auto update =
            fmt::format("UPDATE {} SET {}{}", table.name, join(assignments, ", "), unchanged.where());
        requireRowFound(db_.execute(update, parameters));
    }
}

void FileManager::deleteRow(const Row& asRead)
{
    const Layout& table = buffer_.layout();
    const Condition unchanged = unchangedSince(storedForm(table, asRead), table, db_.dialect());
    requireRowFound(
        db_.execute(fmt::format("DELETE FROM {}{}", table.name, unchanged.where()), unchanged.parameters()));
}

const std::string& FileManager::selectAll()
{
    // Built on first use and kept, which relies on the buffer's layout staying the same for the
    // life of this object.
    if (selectAll_.empty())
        selectAll_ =
            fmt::format("SELECT {} FROM {}", qualifiedNames(buffer_.layout()), buffer_.layout().name);
    return selectAll_;
}

bool FileManager::readFirst(const KeyDefinition& key, const Parameters& values)
{
    // Fewer values than key columns are allowed and match the leading columns: two values for a
    // key of three leave the third open.
    assert(values.size() <= key.columns.size());
    const Layout& table = buffer_.layout();
    Condition matching;
    for (std::size_t index = 0; index < values.size(); ++index) {
        const Column& column = *table.columns[key.columns[index]];
        matching.addEquals(column, comparableForm(column, values[index]));
    }
    // Several rows can share the leading values, and the ORDER BY settles which of them LIMIT 1
    // keeps.
    const std::vector<Row> rows = db_.query(fmt::format("{}{} ORDER BY {} LIMIT 1", selectAll(),
                                                matching.where(), orderBy(table, fullOrder(table, key))),
        matching.parameters());
    // The buffer is left alone when nothing is found; fetchByKey clears it itself, while
    // lookupByKey and refetch rely on its staying as it was.
    if (!rows.empty())
        buffer_.setValues(rows.front());
    return !rows.empty();
}

Parameters FileManager::valuesOf(const KeyDefinition& key) const
{
    Parameters values;
    for (const std::size_t position : key.columns)
        values.push_back(buffer_.field(position).value());
    return values;
}

void addRows(Connection& db, const Layout& table, const std::vector<Row>& rows)
{
    // One statement serves the whole batch, so a column that a single row needs is written for the
    // others too.
    const Positions columns = columnsInUse(table, rows);
    std::vector<Parameters> batch;
    batch.reserve(rows.size());
    for (const Row& row : rows)
        batch.push_back(storedForm(table, row, columns));
    db.executeMany(insertInto(table, columns), batch);
}

} // namespace vorn
