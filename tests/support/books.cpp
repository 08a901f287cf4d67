/*
 * Creates the books a test works on and fills them, with the sample company or with rows the test
 * spells out, and reads rows back as plain text. Rows to insert are matched to the table's layout
 * by column name, completed with blanks and converted before anything is written. A wrong table,
 * column or number of values throws, so a slip in a test does not pass for a result.
 */
#include "support/books.h"

#include "dictionary/books.h"
#include "dictionary/dictionary.h"
#include "dictionary/table_reader.h"
#include "platform/classes/file_manager.h"
#include "platform/runtime/text.h"

#include <atomic>
#include <sstream>

namespace vorn {
namespace {

std::vector<std::size_t> positionsOf(const Layout& table, std::string_view columns)
{
    std::vector<std::size_t> positions;
    std::istringstream names{std::string(columns)};
    for (std::string name; std::getline(names, name, ',');) {
        // For an unknown name the position equals the number of columns, which is tested before
        // anyone uses it as an index.
        positions.push_back(table.position(trim(name)));
        if (positions.back() == table.columns.size())
            throw std::invalid_argument(fmt::format("{} has no column {}", table.name, name));
    }
    return positions;
}

} // namespace

void createTestBooks(Connection& db)
{
    createBooks(db);
    // ADMIN takes group and site from the user already in USR, so createBooks has to come first.
    if (!db.role().empty())
        db.execute("INSERT INTO USR (USUARIO, GRUPO, IDSEDE) SELECT 'ADMIN', GRUPO, IDSEDE FROM USR");
}

std::string sampleFolder()
{
    return VORN_SAMPLE_FOLDER;
}

void insertRows(
    Connection& db, std::string_view table, std::string_view columns, const std::vector<Row>& rows)
{
    // Shared by all calls in the process, so rows added in several calls still get different ids.
    static std::atomic<int> lastBalanceId;
    const Layout* const layout = findTable(table);
    if (!layout)
        throw std::invalid_argument(fmt::format("there is no table {}", table));
    const std::vector<std::size_t> positions = positionsOf(*layout, columns);

    std::vector<Row> wholeRows;
    for (const Row& row : rows) {
        if (row.size() != positions.size())
            throw std::invalid_argument(fmt::format("{} values for {}", row.size(), columns));
        Row& whole = wholeRows.emplace_back(blankRow(*layout));
        // Set before the given values, so a SACCNS that the test names itself replaces it.
        if (table == "SAC")
            whole[layout->position("SACCNS")] = fmt::format("TEST+{:06}", ++lastBalanceId);
        for (std::size_t given = 0; given < row.size(); ++given)
            whole[positions[given]] = row[given].as(layout->columns[positions[given]]->type);
    }
    // Reached once all rows have been checked and converted: one bad row and none is written.
    addRows(db, *layout, wholeRows);
}

std::vector<std::string> rowTexts(Connection& db, std::string_view statement)
{
    std::vector<std::string> texts;
    for (const Row& row : db.query(statement)) {
        std::vector<std::string> values;
        for (const Value& value : row)
            values.push_back(value.text());
        texts.push_back(join(values, "|"));
    }
    return texts;
}

void Books::loadSample()
{
    loadBooks(db, sampleFolder());
}

} // namespace vorn
