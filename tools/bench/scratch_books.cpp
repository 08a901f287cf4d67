/*
 * Makes books under a random name, fills them, and removes them when the object goes. The
 * constructor first makes the folder or schema, then derives a location that leads into it, and
 * passes that to `prepare`, so tables and rows are made in a child process. What `fill` assigns to
 * captured variables is therefore lost to the caller. The helpers below add rows in batches
 * through one prepared text.
 */
#include "bench/scratch_books.h"

#include "bench/measuring.h"
#include "dictionary/books.h"
#include "platform/sql/dialect.h"
#include "platform/sql/table_sql.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace vorn {

namespace fs = std::filesystem;

ScratchBooks::ScratchBooks(std::string server, const std::function<void(Connection&)>& fill)
    : container_{server, fmt::format("vorn_bench_{:08x}", std::random_device()())}
{
    if (server.empty()) {
        const fs::path folder = fs::temp_directory_path() / container_.name;
        fs::create_directory(folder);
        location_ = folder / "books.db";
    } else {
        const auto db = connect(server);
        // An extension belongs to the whole database, and must not go with this schema.
        for (const std::string& statement : db->dialect().prerequisites())
            db->execute(statement);
        db->execute("CREATE SCHEMA " + container_.name);
        // The location is the server's address with a search path added, so a connection made from
        // it finds the new schema first and makes its tables there. `%3D` is an encoded "=", and
        // the separator depends on whether the address already has a query.
        location_ = fmt::format("{}{}options=-csearch_path%3D{},public", server,
            server.find('?') == server.npos ? '?' : '&', container_.name);
    }

    prepare(location_, [&](Connection& db) {
        createBooks(db);
        fill(db);
        // A server does this by itself before long. Nobody does it to a SQLite file.
        if (!server.empty())
            for (const Row& table :
                db.query("SELECT tablename FROM pg_tables WHERE schemaname = current_schema()"))
                db.execute("VACUUM ANALYZE " + table[0].text());
    });
}

ScratchBooks::Container::~Container()
{
    // An exception leaving a destructor would end the program, so a failure is reported and
    // swallowed.
    try {
        if (server.empty())
            fs::remove_all(fs::temp_directory_path() / name);
        else
            connect(server)->execute(fmt::format("DROP SCHEMA IF EXISTS {} CASCADE", name));
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorn-bench: cannot remove {}: {}\n", name, error.what());
    }
}

// The number of marks comes from the commas: "A, B, C" has two and gets three marks. A column text
// with a comma inside an expression would get too many.
RowWriter::RowWriter(Connection& db, std::string_view table, std::string_view columns)
    : db_(db), statement_(fmt::format("INSERT INTO {} ({}) VALUES ({})", table, columns,
                   parameterMarks(std::ranges::count(columns, ',') + 1)))
{
}

// Writes by itself at 20,000 rows, which bounds the memory held. A smaller remainder stays in the
// batch until the caller flushes; nothing does so on destruction.
void RowWriter::add(Parameters row)
{
    constexpr std::size_t rowsPerBatch = 20'000;
    batch_.push_back(std::move(row));
    if (batch_.size() == rowsPerBatch)
        flush();
}

void RowWriter::flush()
{
    db_.executeMany(statement_, batch_);
    batch_.clear();
}

void addNumberedRows(Connection& db, std::string_view table, std::string_view columns, int count,
    const std::function<Parameters(int)>& row)
{
    RowWriter writer(db, table, columns);
    for (int number = 0; number < count; ++number)
        writer.add(row(number));
    writer.flush();
}

void setParameter(Connection& db, std::string_view name, std::string_view value)
{
    // Deleting first leaves exactly one row for the name, whether or not it had a value before.
    db.execute("DELETE FROM VSV WHERE IDVARIABLE = ?", {name});
    db.execute("INSERT INTO VSV (IDVARIABLE, DATO) VALUES (?, ?)", {name, value});
}

} // namespace vorn
