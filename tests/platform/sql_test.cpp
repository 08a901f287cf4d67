#include "platform/storage_fixture.h"

#include <filesystem>
#include <fstream>
#include <future>

namespace vorn {
namespace {

using namespace std::literals;
using namespace testing;
using Kind = SqlError::Kind;

class Statements : public StorageTest {};
VORN_ON_BOTH_ENGINES(Statements);

TEST_P(Statements, HostileTextsMeanThemselvesBoundOrQuoted)
{
    const std::pair<std::string, std::string> givenAndStored[] = {{"O'Hara", "O'Hara"}, {"\\", "\\"},
        {"\\' OR 1=1 --", "\\' OR 1=1 --"}, {"¿? $1 /*", "¿? $1 /*"}, {"\"LIKE ?", "\"LIKE ?"}, {"%", "%"},
        {"a\0b"s, "a\uFFFDb"}, {"\xC3'x", "\uFFFD'x"}, {"ñ😀", "ñ😀"}};
    int id = 0;
    for (const auto& [given, stored] : givenAndStored)
        add(db, ++id, given);

    id = 0;
    for (const auto& [given, stored] : givenAndStored) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(db.scalar("SELECT NOTE FROM ENTRY WHERE ID = ?", {++id}).text(), stored);
        EXPECT_THAT(
            storedIds("NOTE = " + sqlLiteral(given + " ") + " AND COMPANY = ?", {"01"}), ElementsAre(id));
    }
    EXPECT_EQ(db.scalar("SELECT 1 -" + sqlLiteral(-2.5) + " -- why?\n + ?", {0.25}).real(), 3.75);
    EXPECT_THROW(db.execute("SELECT 1; DELETE FROM ENTRY"), SqlError);
    EXPECT_THROW(db.execute("DELETE FROM ENTRY WHERE ID = ?"), SqlError);
}

TEST_P(Statements, PatternsCapitalsAndOrderAreTheSameOnBothEngines)
{
    int id = 0;
    for (const char* note : {"Año", "año", "a\\b", "a%b", "a_b", "Zeta"})
        add(db, ++id, note);

    const std::pair<std::string, std::vector<std::int64_t>> cases[] = {
        {"NOTE LIKE 'A%'", {1}},
        {"NOTE LIKE '_ño'", {1, 2}},
        {"NOTE like'a\\%'AND ID > 0", {3}},
        {"(NOTE NOT LIKE '%' || UPPER('\\') || '%')", {1, 2, 4, 5, 6}},
        {"NOTE LIKE 'a!_b' ESCAPE '!'", {5}},
        {sqlBeginsWith("NOTE", "a%"), {4}},
        {sqlBeginsWith("NOTE", "b"), {}},
        {sqlContains("NOTE", "_"), {5}},
        {sqlContains("NOTE", "\\"), {3}},
        {"UPPER(NOTE) = 'AÑO'", {1, 2}},
        {sqlContains("upper (COMPANY || ENTRY.NOTE)", "1AÑ"), {1, 2}},
        {"UPPER(NOTE) > 'AZ' AND UPPER(NOTE) < UPPER('z')", {1, 2, 3, 5}},
        {"NOTE < 'a'", {1, 6}},
    };
    for (const auto& [condition, ids] : cases)
        EXPECT_EQ(storedIds(condition), ids) << condition;
    EXPECT_THAT(storedIds("UPPER(NOTE) LIKE UPPER(?)", {"%ñ%"}), ElementsAre(1, 2));
}

TEST_P(Statements, DatesTakeTheSameLiteralsAndComeBackAsDates)
{
    const Date day(2025, 3, 5);
    const Moment moment{day, 4'686'250};
    db.execute("INSERT INTO ENTRY (ID, DUE, STAMP) VALUES (1, '20250305', " + sqlLiteral(moment) + ")");
    db.execute("INSERT INTO ENTRY (ID, DUE, STAMP) VALUES (2, ?, ?)", {day.plusDays(30), Moment()});
    db.execute("INSERT INTO ENTRY (ID, DUE) VALUES (3, " + sqlLiteral(Date()) + ")");

    EXPECT_THAT(db.query("SELECT DUE, STAMP, NOTE, AMOUNT FROM ENTRY WHERE DUE = ?", {day}),
        ElementsAre(Row{day, moment, "", 0.0}));
    EXPECT_THAT(storedIds("DUE > '20250305'"), ElementsAre(2));
    EXPECT_THAT(storedIds("DUE IS NULL AND STAMP IS NULL"), ElementsAre(3));
    EXPECT_EQ(db.scalar("SELECT MAX(DUE) FROM ENTRY").date(), Date(2025, 4, 4));
}

TEST_P(Statements, ExactSumsLoseNoCent)
{
    const std::string total = "SELECT " + db.exactSum("CASE WHEN ID > ? THEN AMOUNT END") + " FROM ENTRY";
    EXPECT_EQ(db.scalar(total, {0}), Value(0.0));

    std::vector<Parameters> amounts{{1, 50'000'000'000'000.07}, {2, -999'999'999'999.99}, {3, 0.0025}};
    for (int id = 4; id < 2004; ++id)
        amounts.push_back({id, 0.01});
    amounts.push_back({2004, -50'000'000'000'000.0});
    db.executeMany("INSERT INTO ENTRY (ID, AMOUNT) VALUES (?, ?)", amounts);
    db.execute("INSERT INTO ENTRY (ID, AMOUNT) VALUES (2005, 1000000000000)");

    EXPECT_EQ(db.scalar(total, {0}).real(), 20.0825);
}

TEST_P(Statements, RowsGivenAtOnceAreStoredAsTheyWouldBeOneByOne)
{
    const std::string notes[] = {
        "O'Hara", "\\", "\"{a,b}\"", "NULL", "", "a\0b"s, "\xC3'x", "ñ😀", " x ", "{"};
    const double amounts[] = {
        0.1, 0.3, 50'000'000'000'000.07, -999'999'999'999.99, 1.0 / 3, 0.0025, 1e-300, 0};
    const std::string insert = "INSERT INTO ENTRY (COMPANY, ID, NOTE, AMOUNT, DUE) ";
    // More than SQLite takes in one statement.
    std::vector<Parameters> rows;
    for (int id = 1; id <= 300; ++id) {
        rows.push_back({"01", id, notes[id % std::size(notes)], amounts[id % std::size(amounts)],
            id % 7 ? Date(2025, 3, id % 28 + 1) : Date()});
        Parameters alone = rows.back();
        alone[1] = 1000 + id;
        db.execute(insert + "VALUES (?, ?, ?, ?, ?)", alone);
    }
    const std::vector columns{Type::text, Type::integer, Type::text, Type::real, Type::date};
    db.executeOverRows(insert + "SELECT * FROM ({}) v", columns, rows);
    db.executeOverRows(insert + "SELECT * FROM ({}) v", columns, {});

    const auto stored = [&](int first) {
        return db.query("SELECT NOTE, AMOUNT, DUE, CASE WHEN DUE IS NULL THEN 1 ELSE 0 END FROM ENTRY "
                        "WHERE ID BETWEEN ? AND ? ORDER BY ID",
            {first, first + 299});
    };
    EXPECT_EQ(stored(1), stored(1001));
    EXPECT_EQ(stored(1)[4], (Row{"a\uFFFDb", 0.0025, Date(2025, 3, 6), 0}));

    const std::vector<Parameters> changes{{5, 2.5}, {300, -1.0}, {301, 9.0}};
    db.executeOverRows("UPDATE ENTRY SET AMOUNT = v.column2 FROM ({}) v "
                       "WHERE ENTRY.COMPANY = ? AND ENTRY.ID = v.column1",
        {Type::integer, Type::real}, changes, {}, {"01"});
    EXPECT_THAT(storedIds("AMOUNT IN (2.5, -1, 9)"), ElementsAre(5, 300));
    db.executeOverRows("DELETE FROM ENTRY WHERE COMPANY = ? AND ID IN (SELECT column1 FROM ({}) v)",
        {Type::integer}, {{1}, {300}, {5}}, {"01"});
    EXPECT_THAT(storedIds("AMOUNT IN (2.5, -1, 9)"), IsEmpty());
    EXPECT_THAT(storedIds("ID < 1000"), SizeIs(297));
}

TEST_P(Statements, TheConnectionOutlastsAFailedReaderAndMoreStatementsThanItKeeps)
{
    add(db, 1);
    add(db, 2);
    EXPECT_THROW(db.stream("SELECT ID FROM ENTRY", {}, [](const RowReader&) { throw std::range_error(""); }),
        std::range_error);
    add(*other, 3);
    for (int number = 0; number < 1100; ++number)
        ASSERT_EQ(db.scalar(fmt::format("SELECT COUNT(*) + {} FROM ENTRY", number % 600)).integer(),
            number % 600 + 3);
    EXPECT_EQ(db.execute("UPDATE ENTRY SET NOTE = 'x' WHERE ID > 1"), 2);
}

class Transactions : public StorageTest {};
VORN_ON_BOTH_ENGINES(Transactions);

TEST_P(Transactions, WritersTakeTurnsAndReadersDoNotWait)
{
    Transaction first(db, "01", 1s);
    add(db, 1);
    EXPECT_THAT(storedIds(), IsEmpty());
    for (const auto wait : {0ms, 30ms})
        EXPECT_THAT([&] { Transaction(*other, "01", wait); }, refusedAs(Kind::busy));

    auto second = std::async(std::launch::async, [&] {
        Transaction turn(*other, "01", 60s);
        add(*other, static_cast<int>(other->scalar("SELECT MAX(ID) + 1 FROM ENTRY").integer()));
        turn.commit();
    });
    EXPECT_EQ(second.wait_for(50ms), std::future_status::timeout);
    first.commit();
    second.get();
    EXPECT_THAT(storedIds(), ElementsAre(1, 2));
}

// As a rebuild goes from one period to the next.
TEST_P(Transactions, OneWhoComesStraightBackGoesBehindThoseWhoWait)
{
    constexpr int rounds = 20;
    std::optional<Transaction> period(std::in_place, db, "01", 1s);
    auto saving = std::async(std::launch::async, [&] {
        Transaction turn(*other, "01", 60s);
        add(*other, 1);
        turn.commit();
    });
    int round = 0;
    for (; round < rounds && db.scalar("SELECT COUNT(*) FROM ENTRY").integer() == 0; ++round) {
        saving.wait_for(200ms);
        period.emplace(db, "01", 60s);
    }
    period.reset();
    EXPECT_LT(round, rounds);
}

TEST_P(Transactions, AnInnerOneIsUndoneAloneAndKeptOnlyWithTheOuter)
{
    for (const bool keep : {false, true}) {
        EXPECT_THAT(storedIds(), IsEmpty());
        Transaction outer(db, "01", 1s);
        add(db, 1);
        {
            Transaction undone(db, "01", 1s);
            add(db, 2);
            Transaction innermost(db, "01", 1s);
            add(db, 3);
            innermost.commit();
        }
        {
            const Transaction empty(db, "01", 1s);
        }
        {
            Transaction failed(db, "01", 1s);
            add(db, 5);
            Transaction innermost(db, "01", 1s);
            add(db, 6);
            innermost.commit();
            EXPECT_THAT([&] { add(db, 1); }, refusedAs(Kind::duplicateKey));
        }
        Transaction kept(db, "01", 1s);
        add(db, 4);
        kept.commit();
        if (keep)
            outer.commit();
    }
    EXPECT_THAT(storedIds(), ElementsAre(1, 4));
}

// What undoes it outgrows SQLite's memory, as in the rebuild of a large month.
TEST_P(Transactions, AnInnerOneMayChangeMegabytes)
{
    constexpr int rows = 4000;
    Transaction outer(db, "01", 1s);
    for (int id = 0; id < rows; ++id)
        add(db, id, std::string(1000, 'x'));
    {
        Transaction undone(db, "01", 1s);
        EXPECT_EQ(db.execute("UPDATE ENTRY SET NOTE = ''"), rows);
    }
    outer.commit();
    EXPECT_THAT(storedIds("NOTE <> ''"), SizeIs(rows));
}

TEST_P(Transactions, AFailedStatementOrBatchChangesNothingAndSpoilsNothing)
{
    const auto clashingBatch = [&] {
        db.executeMany("INSERT INTO ENTRY (ID) VALUES (?)", {{7}, {8}, {7}, {9}});
    };
    EXPECT_THAT(clashingBatch, refusedAs(Kind::duplicateKey));

    Transaction transaction(db, "01", 1s);
    add(db, 1);
    EXPECT_THAT([&] { add(db, 1); }, refusedAs(Kind::duplicateKey));
    EXPECT_THAT([&] { db.query("SELECT NOTHING_LIKE_IT FROM ENTRY"); }, refusedAs(Kind::other));
    EXPECT_THAT(clashingBatch, refusedAs(Kind::duplicateKey));
    add(db, 2);
    transaction.commit();
    EXPECT_THAT(storedIds(), ElementsAre(1, 2));
}

// A log shows the values of the set that was refused, not its marks.
TEST_P(Transactions, ARefusedStatementKnowsItsValues)
{
    const auto refusal = [](const std::function<void()>& statement) {
        try {
            statement();
        } catch (const SqlError& error) {
            return error.statementWithValues();
        }
        return std::string("nothing refused");
    };
    const std::string insert = "INSERT INTO ENTRY (COMPANY, ID, NOTE) VALUES ('?', ?, ?)";
    EXPECT_EQ(refusal([&] {
        db.executeMany(insert, {{7, "a"}, {8, "O'Hara ?"}, {7, "b"}});
    }),
        "INSERT INTO ENTRY (COMPANY, ID, NOTE) VALUES ('?', 7, 'b')");

    Transaction transaction(db, "01", 1s);
    db.execute(insert, {1, ""});
    EXPECT_EQ(refusal([&] {
        db.execute(insert, {1, "O'Hara ?"});
    }),
        "INSERT INTO ENTRY (COMPANY, ID, NOTE) VALUES ('?', 1, 'O''Hara ?')");
    EXPECT_EQ(refusal([&] { db.query("SELECT \"?\", NOTHING_LIKE_IT FROM ENTRY WHERE ID > ?", {-2}); }),
        "SELECT \"?\", NOTHING_LIKE_IT FROM ENTRY WHERE ID > (-2)");
}

TEST_P(Transactions, ARefusedCommitThrowsAndKeepsNothing)
{
    if (GetParam() == Engine::sqlite)
        db.execute("PRAGMA foreign_keys = ON");
    db.execute(
        "CREATE TABLE LINK (ID INT PRIMARY KEY, NEXT INT REFERENCES LINK DEFERRABLE INITIALLY DEFERRED)");
    EXPECT_THROW(db.execute("INSERT INTO LINK VALUES (1, 2)"), SqlError);
    {
        Transaction transaction(db, "01", 1s);
        add(db, 1);
        db.execute("INSERT INTO LINK VALUES (1, 2)");
        EXPECT_THROW(transaction.commit(), SqlError);
    }
    add(db, 2);
    EXPECT_THAT(storedIds(), ElementsAre(2));
}

TEST_P(Transactions, NothingRunsOrCommitsOnceTheEngineHasGivenOneUp)
{
    auto outer = std::make_optional<Transaction>(db, "01", 1s);
    add(db, 1);
    {
        Transaction inner(db, "01", 1s);
        if (GetParam() == Engine::sqlite) {
            EXPECT_THROW(
                db.execute("INSERT OR ROLLBACK INTO ENTRY (COMPANY, ID) VALUES ('01', 1)"), SqlError);
        } else {
            other->execute("SELECT pg_terminate_backend(?, 60000)", {db.scalar("SELECT pg_backend_pid()")});
            EXPECT_THAT([&] { add(db, 2); }, refusedAs(Kind::connectionLost));
        }
        EXPECT_THROW(inner.commit(), SqlError);
    }
    EXPECT_THROW(add(db, 3), SqlError);
    EXPECT_THROW(Transaction(db, "01", 1s), SqlError);
    EXPECT_THROW(outer->commit(), SqlError);
    outer.reset();
    EXPECT_THAT(storedIds(), IsEmpty());

    // A server that gave the connection up is reached again once the transaction is over.
    EXPECT_NO_THROW(add(db, 4));
    EXPECT_THAT(storedIds(), ElementsAre(4));
}

class Schema : public OnBothEngines {};
VORN_ON_BOTH_ENGINES(Schema);

TEST_P(Schema, IsMadeWholeOrNotAtAllAndANewerOneIsRefused)
{
    const Layout* table = &EntryRecord::declaration();
    EXPECT_THROW(createTables(db, {table, table}), SqlError);
    EXPECT_FALSE(hasTable(db, "ENTRY"));
    EXPECT_THAT([&] { checkSchemaVersion(db); }, ThrowsMessage<SqlError>(HasSubstr("no tiene las tablas")));

    createTables(db, {table});
    EXPECT_TRUE(hasTable(db, "Entry"));
    checkSchemaVersion(db);
    db.execute("UPDATE VORN_SCHEMA SET VERSION = VERSION + 1");
    EXPECT_THAT([&] { checkSchemaVersion(db); }, ThrowsMessage<SqlError>(HasSubstr("más reciente")));
    EXPECT_EQ(db.role().empty(), GetParam() == Engine::sqlite);
}

TEST(Connecting, NeitherCreatesAMissingFileNorTouchesAStrangeOne)
{
    const TestDatabase database(Engine::sqlite);
    const std::string& path = database.location();
    EXPECT_THAT([&] { connect(path); }, ThrowsMessage<SqlError>("No existe la base de datos " + path));
    EXPECT_FALSE(std::filesystem::exists(path));

    std::ofstream(path) << "a letter";
    EXPECT_THAT([&] { connect(path, IfMissing::create); },
        ThrowsMessage<SqlError>("El archivo " + path + " no es una base de datos"));
    EXPECT_EQ(std::filesystem::file_size(path), 8);
}

TEST(Connecting, NeverShowsAPassword)
{
    EXPECT_EQ(
        describeLocation("postgres://ana:secret@office:5433/books"), "postgresql://ana@office:5433/books");
    const auto discreet = AllOf(Not(HasSubstr("secret")), Not(HasSubstr("\n")));
    for (const char* address :
        {"postgresql://ana:secret@127.0.0.1:1/books", "postgresql://ana:secret%zz@127.0.0.1:1",
            "postgresql://127.0.0.1:1/books?password=secret", "postgresql://ana:x@secret@127.0.0.1:1/books",
            "postgresql://ana:secret/secret@127.0.0.1:1/books", "postgresql://ana:secret@[::1"}) {
        EXPECT_THAT([&] { connect(address); }, ThrowsMessage<SqlError>(discreet)) << address;
        EXPECT_THAT(describeLocation(address), discreet);
    }
}

} // namespace
} // namespace vorn
