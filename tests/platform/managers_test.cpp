/*
 * Checks how records are read, written and paged against a real database on either engine. The
 * Files tests write rows and fetch them by key, and let a second connection or plain SQL change
 * them in between to see when a rewrite is refused. The Views tests give a ViewManager an order,
 * ranges, a filter and joins, then compare its pages with rows sorted in memory. Ranges are tied
 * to fields and not to values, so setting a field changes what the next read returns.
 */
#include "platform/classes/view_manager.h"
#include "platform/storage_fixture.h"
#include "support/watched_connection.h"

#include <algorithm>
#include <random>

namespace vorn {
namespace {

using namespace testing;
using enum ViewManager::Direction;
using enum ViewManager::Start;

class Files : public StorageTest {};
VORN_ON_BOTH_ENGINES(Files);

TEST_P(Files, RowsComeBackAsWrittenByAnyKey)
{
    // These values show any loss on the way: the ID needs 64 bits, and 0.1 + 0.2 needs all the
    // digits of a double.
    const Row full{"01", std::int64_t{1} << 60, "Añejo", "Lote", 0.1 + 0.2, Date(2025, 3, 5),
        Moment{Date(2025, 3, 5), 7}};
    addRows(db, entry.layout(), {full, {"01 ", "2", "twelve chars and more", "", "", "", ""}});

    // The index is found although case and trailing blanks differ.
    ASSERT_TRUE(entry.fetchByKey(entry.BYINDEX, {"LOTE "}));
    EXPECT_EQ(entry.values(), full);
    EXPECT_THAT(storedIds("INDICE = 'lote'"), SizeIs(1));
    // The second row's note was cut to its first twelve characters when written, and its company
    // lost the trailing blank, so this key matches it.
    ASSERT_TRUE(entry.fetchByKey(entry.BYDUE, {"01", Date(), "twelve chars"}));
    EXPECT_EQ(entry.ID, 2);
    // Only the key's first value is given. Of the two rows of company 01 the first in key order is
    // read, and Añejo comes before the other note.
    ASSERT_TRUE(entry.fetchByKey(entry.BYNOTE, {"01"}));
    EXPECT_EQ(entry.values(), full);

    // Unlike the index, the note is matched by case. A failed lookup leaves the fields as they
    // were set, whereas a failed fetch clears the whole record.
    entry.NOTE = "añejo";
    EXPECT_FALSE(entry.lookupByKey(entry.BYNOTE));
    EXPECT_EQ(entry.NOTE, "añejo");
    EXPECT_FALSE(entry.fetchByKey(entry.BYID, {"011", 2}));
    EXPECT_EQ(entry.values(), EntryRecord().values());
}

TEST_P(Files, AKeyWithAnEmptyDateIsStillUnique)
{
    // SQL does not treat two NULLs as equal in a unique index, so the second row is refused only
    // if an empty date counts as a value there.
    rate.INDICE = "Lote";
    rate.addRow();
    rate.INDICE = "LOTE";
    EXPECT_THAT([&] { rate.addRow(); }, refusedAs(SqlError::Kind::duplicateKey));
    ASSERT_TRUE(rate.refetch());
    rate.deleteRow(rate.values());
    EXPECT_FALSE(rate.refetch());
}

TEST_P(Files, ARowThatSomebodyElseTouchedIsNeitherRewrittenNorDeleted)
{
    // The second change differs from what was read only in case. It must still count as a change,
    // although a key would treat both spellings as the same.
    for (const char* interference : {"UPDATE ENTRY SET AMOUNT = 0.01", "UPDATE ENTRY SET INDICE = 'LOTE'",
             "UPDATE ENTRY SET DUE = '20250305'", "DELETE FROM ENTRY"}) {
        SCOPED_TRACE(interference);
        db.execute("DELETE FROM ENTRY");
        db.execute("INSERT INTO ENTRY (INDICE) VALUES ('Lote')");
        ASSERT_TRUE(entry.fetchByKey(entry.BYID, {}));
        const Row asRead = entry.values();
        other->execute(interference);
        const auto theirs = db.query("SELECT * FROM ENTRY");

        // Nothing was changed on this side yet, but the conflict has to be reported all the same.
        EXPECT_THROW(entry.rewriteRow(asRead), RowConflict);
        entry.NOTE = "mine";
        EXPECT_THROW(entry.rewriteRow(asRead), RowConflict);
        EXPECT_THROW(entry.deleteRow(asRead), RowConflict);
        EXPECT_EQ(db.query("SELECT * FROM ENTRY"), theirs);
    }
}

TEST_P(Files, AnotherProgramsSpellingIsNoConflictAndStaysWhereNothingChanged)
{
    db.execute("INSERT INTO ENTRY (ID, NOTE, INDICE, AMOUNT, DUE, STAMP) VALUES "
               "(1, 'padded  ', 'wider than the column', '5', '2025-03-05', '2025-03-05 10:00:00.123456'), "
               "(2, ' ', '', 0.1, '20250305', '2025-03-05 10:00:00')");
    entry.select("WHERE ID > ? ORDER BY ID", {0});
    while (entry.nextRow()) {
        const Row asRead = entry.values();
        entry.rewriteRow(asRead);
        // With the ID changed in the record, the stored row can be found only through the values
        // in asRead.
        entry.ID = entry.ID + 10;
        entry.DUE = Date();
        entry.rewriteRow(asRead);
    }
    // The record still holds the last row read, now with ID 12, so that one goes. Row 11 keeps the
    // blanks after its note, which nobody here changed.
    entry.deleteRow(entry.values());
    EXPECT_THAT(db.query("SELECT ID, NOTE, DUE FROM ENTRY"), ElementsAre(Row{11, "padded  ", ""}));
}

class Views : public StorageTest {
protected:
    // Few different values, so that every key has long runs of equal ones.
    std::vector<Row> addEntries(int count)
    {
        // The fixed seed gives the same rows on each run, so a failure can be repeated.
        std::mt19937 random(7);
        const auto anyOf = [&](const Row& choices) { return choices[random() % choices.size()]; };
        std::vector<Row> rows;
        for (int id = 1; id <= count; ++id)
            rows.push_back(
                {anyOf({"01", "02"}), id, anyOf({"", "Zeta", "a b", "ab", "ñu"}), anyOf({"lote", "zona"}),
                    0.0, anyOf({Date(), Date(2024, 12, 31), Date(2025, 1, 1)}), Moment()});
        addRows(db, entry.layout(), rows);
        return rows;
    }

    std::vector<Row> readInPages(ViewManager::Direction direction)
    {
        std::vector<Row> rows;
        // Each page goes on after the last row of the one before. The limit of 1000 ends the loop
        // if a faulty read kept returning the same rows.
        for (auto page = view.read(direction, 4); !page.empty() && rows.size() < 1000;
             page = view.read(direction, 4, rows.back(), afterRow)) {
            EXPECT_LE(page.size(), 4);
            // Reading at a row includes that row, so starting at the page's first must give the
            // same page.
            EXPECT_THAT(view.read(direction, page.size(), page.front(), atRow), ContainerEq(page));
            rows.insert(rows.end(), page.begin(), page.end());
        }
        return rows;
    }

    void expectInEveryOrder(std::vector<Row> expected)
    {
        for (const Key* key : {&entry.BYID, &entry.BYNOTE, &entry.BYINDEX, &entry.BYDUE}) {
            SCOPED_TRACE(key->definition().name);
            // Rows with equal key values are ordered by company and ID, which makes the expected
            // order complete and lets backwards be its exact reverse.
            std::ranges::sort(expected, std::less(), [&](const Row& row) {
                Row place;
                for (const std::size_t column : key->definition().columns)
                    place.push_back(row[column]);
                return std::tuple(place, row[0], row[1]);
            });
            view.setOrder(*key);
            EXPECT_EQ(readInPages(forwards), expected);
            EXPECT_EQ(readInPages(backwards), std::vector(expected.rbegin(), expected.rend()));
        }
        EXPECT_EQ(view.count(), std::ssize(expected));
    }

    ViewManager view{entry};
    EntryRecord wanted;
};
VORN_ON_BOTH_ENGINES(Views);

TEST_P(Views, PagesMissAndRepeatNothingWithinRangesAndFilters)
{
    std::vector<Row> rows = addEntries(90);
    // The conditions pile up in the view, so rows are removed from the same list step by step. An
    // empty list would match without proving anything.
    const auto expectOnly = [&](const auto& stays) {
        std::erase_if(rows, std::not_fn(stays));
        ASSERT_THAT(rows, Not(IsEmpty()));
        expectInEveryOrder(rows);
    };
    expectInEveryOrder(rows);

    // The range is added before its value is set, which works because the field is looked at when
    // reading.
    view.addRange({entry.COMPANY, wanted.COMPANY});
    wanted.COMPANY = "02";
    expectOnly([](const Row& row) { return row[0] == "02"; });

    // The OR has to stay together when joined to the range. Otherwise rows of company 01 with an
    // ID above 50 would come in.
    view.setFilter("ID < 40 OR ID > 50");
    expectOnly([](const Row& row) { return row[1] < 40 || row[1] > 50; });

    view.addRange({entry.INDICE, wanted.INDICE});
    wanted.INDICE = "ZONA";
    expectOnly([](const Row& row) { return row[3] == "zona"; });

    // wanted.DUE is still empty: that selects the rows without a date, not all rows.
    view.addRange({entry.DUE, wanted.DUE});
    expectOnly([](const Row& row) { return row[5].blank(); });
}

TEST_P(Views, LocatesJoinsAndGoesOnFromADeletedRow)
{
    db.execute("INSERT INTO ENTRY (COMPANY, ID, NOTE, INDICE) VALUES ('01', 1, 'Caja', 'lote'), "
               "('01', 2, 'Bancos', ''), ('01', 3, 'Clientes', ''), ('00', 4, 'Cajas', '')");
    db.execute("INSERT INTO RATE (INDICE, PERCENT) VALUES ('LOTE', 2.5)");
    wanted.COMPANY = "01";
    view.setOrder(entry.BYNOTE);
    view.addRange({entry.COMPANY, wanted.COMPANY});
    view.join(rate.PERCENT, {{rate.INDICE, entry.INDICE}});
    view.compute(wanted.ID, "ENTRY.ID * 10");

    // Caja and Clientes are found from C onwards. Bancos comes earlier, and Cajas belongs to
    // company 00, outside the range.
    const std::vector<Row> found = view.locate(entry.NOTE, "C", 5);
    ASSERT_THAT(found, SizeIs(2));
    view.load(found[0]);
    EXPECT_EQ((Row{entry.NOTE, rate.PERCENT.value(), wanted.ID.value()}), (Row{"Caja", 2.5, 10}));
    EXPECT_EQ(view.reread(found[0]), found[0]);

    entry.deleteRow(found[0]);
    EXPECT_EQ(view.reread(found[0]), std::nullopt);
    // The place of the deleted row still serves as a start, and the next row is Clientes. It has
    // no rate, so the percentage must fall to 0 and not keep the 2.5 loaded before.
    view.load(view.read(forwards, 1, found[0], atRow).at(0));
    EXPECT_EQ((Row{entry.NOTE, rate.PERCENT.value()}), (Row{"Clientes", 0.0}));
}

TEST_P(Views, EveryPageIsReadInOrderFromAnIndex)
{
    const std::vector<Row> rows = addEntries(6000);
    db.execute("ANALYZE ENTRY");
    const bool sqlite = GetParam() == Engine::sqlite;

    WatchedConnection watched(db);
    int explained = 0;
    // The plan is asked for through db and not through watched, or this function would call itself
    // without end.
    watched.watch = [&](std::string_view statement, const Parameters& parameters) {
        std::string plan;
        for (const Row& step :
            db.query(fmt::format("EXPLAIN {} {}", sqlite ? "QUERY PLAN" : "", statement), parameters))
            plan += step.back().text() + '\n';
        EXPECT_THAT(plan,
            sqlite ? ContainsRegex("SEARCH ENTRY USING INDEX .*[<>]|DUE=") : ContainsRegex("Index Cond"))
            << statement;
        EXPECT_THAT(plan, Not(ContainsRegex("TEMP B-TREE|Sort|Filter"))) << statement;
        ++explained;
    };

    File<EntryRecord> file(watched);
    ViewManager paged(file);
    // The range follows the file's own company, which setValues changes with each starting row.
    paged.addRange({file.COMPANY, file.COMPANY});
    for (const Key* key : {&file.BYID, &file.BYNOTE, &file.BYDUE}) {
        paged.setOrder(*key);
        for (std::size_t start = 3000; start < 3006; ++start) {
            file.setValues(rows[start]);
            paged.read(forwards, 20, rows[start], afterRow);
            paged.read(backwards, 20, rows[start], afterRow);
        }
    }
    // Three keys, six starting rows and two directions make 36 reads, each of at least one
    // statement. Without this check the test would pass if nothing had been watched.
    EXPECT_GE(explained, 36);
}

} // namespace
} // namespace vorn
