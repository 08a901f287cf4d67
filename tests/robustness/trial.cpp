/*
 * Carries out one writing operation undisturbed, records the books on either side of its last
 * command, and judges later, disturbed runs against those two records. The constructor arranges
 * the books, learns the usual messages and duration, and throws if the operation does not work.
 * Between runs, restore() puts the arranged rows back; after a run, judge() reads the books again
 * and classes them as untouched, complete or partial. Reads go through the connection that db()
 * opens on demand, so disconnect() merely delays the next one.
 */
#include "robustness/trial.h"

#include "dictionary/books.h"
#include "dictionary/dictionary.h"
#include "platform/classes/file_manager.h"
#include "platform/runtime/text.h"
#include "support/auditor.h"
#include "support/books.h"

#include <gmock/gmock.h>

#include <set>

namespace vorn {
namespace {

using namespace testing;
using Tables = std::map<std::string, std::vector<Row>>;

// Ids and dates follow the clock or whichever movement came first, and the user follows the connection.
// Runs agree only on whether they are blank.
bool variesByRun(const Column& column)
{
    static const std::set<std::string_view> names{"MCPCNS", "MCPCNSV", "NROASIENTO", "SACCNS", "CNSFCT",
        "FECHA", "HORA", "DIA", "FECHACTABLE", "USUARIO"};
    return column.type == Type::moment || names.contains(column.name);
}

// One text a row, sorted, in which two runs of one operation agree.
Texts digest(const Tables& tables)
{
    // A row of table T holding a varying id, a blank and a plain 5 becomes "T|*||5". The blank
    // stays visible even in a varying column, so an id that was never filled in still makes a
    // difference.
    Texts rows;
    for (const auto& [name, table] : tables) {
        std::vector<bool> varies;
        // The flags are matched to the cells by position, so the rows must have their columns in
        // the order of the layout.
        for (const Column* column : findTable(name)->columns)
            varies.push_back(variesByRun(*column));
        for (const Row& row : table) {
            std::string& text = rows.emplace_back(name);
            for (std::size_t column = 0; column < row.size(); ++column)
                (text += '|') += row[column].blank() ? "" : varies[column] ? "*" : row[column].text();
        }
    }
    std::ranges::sort(rows);
    return rows;
}

// Both lists must be sorted. Duplicates are counted, not merged: two equal rows without one of
// them leave one.
Texts without(const Texts& sorted, const Texts& others)
{
    Texts rest;
    std::ranges::set_difference(sorted, others, std::back_inserter(rest));
    return rest;
}

// Sorted because without() needs it.
Texts sortedFaults(Connection& db)
{
    Texts faults = audit(db);
    std::ranges::sort(faults);
    return faults;
}

// Empty words count as not mentioned; find() would otherwise find them in any text, and an
// operation without a success message would seem to have announced one.
bool mentions(const Texts& told, std::string_view words)
{
    return !words.empty() && join(told, "\n").find(words) != std::string::npos;
}

} // namespace

Trial::Trial(const TestDatabase& database, Operation operation)
    : database_(database), operation_(std::move(operation))
{
    createTestBooks(db());
    loadBooks(db(), sampleFolder());
    for (const std::string& statement : operation_.arrangement)
        db().execute(statement);
    // Taken after the arrangement statements, so that restore() brings their effects back too.
    arranged_ = read();

    DriveProcess program(database.location());
    Clerk& clerk = program.clerk;
    // Everything but the last command is given before the books are recorded, so whatever the
    // lead-up writes belongs to the state before, not to the outcome.
    leadUp(clerk);
    before_ = read();
    beforeDigest_ = digest(before_);
    faultsBefore_ = sortedFaults(db());
    // Only the last command is timed; dismissing its messages comes after the clock is read.
    const auto start = std::chrono::steady_clock::now();
    clerk.does(operation_.act.back());
    duration_ =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    clerk.dismisses();
    usuallyTold_ = clerk.takeTold();
    complete_ = read();
    completeDigest_ = digest(complete_);

    // If both digests were equal, judge() could not tell an untouched run from a complete one.
    if (completeDigest_ == beforeDigest_ ||
        (!operation_.success.empty() && !mentions(usuallyTold_, operation_.success)))
        throw std::runtime_error("undisturbed, it does not work: " + join(usuallyTold_, "\n"));
    // Faults that were there before the last command are not held against the operation.
    EXPECT_THAT(without(sortedFaults(db()), faultsBefore_), IsEmpty());
}

void Trial::restore()
{
    Transaction transaction(db(), "01", statementWait);
    for (const auto& [name, rows] : read()) {
        // Both sides were sorted by read(), so a difference here is one of content and not of
        // order. Tables that are still as arranged are left alone.
        if (rows != arranged_.at(name)) {
            db().execute("DELETE FROM " + name);
            addRows(db(), *findTable(name), arranged_.at(name));
        }
    }
    transaction.commit();
}

Connection& Trial::db()
{
    if (!db_)
        db_ = database_.connect();
    return *db_;
}

void Trial::approach(Clerk& clerk) const
{
    clerk.does(operation_.approach);
    clerk.dismisses();
    // What was said on the way is thrown away, so that it is not taken for a message of the
    // writing command.
    clerk.takeTold();
}

void Trial::leadUp(Clerk& clerk) const
{
    approach(clerk);
    // The act must hold at least one command, as its last one is kept back for the caller.
    clerk.does(Texts(operation_.act.begin(), operation_.act.end() - 1));
}

Trial::Outcome Trial::judge()
{
    const Tables now = read();
    // Equal rows need no new digest. Otherwise the digest decides, so a run that differs only in
    // ids or dates still counts as complete.
    const Texts rows = now == before_ ? beforeDigest_ : digest(now);
    const Outcome outcome = rows == beforeDigest_ ? Outcome::untouched
        : rows == completeDigest_                 ? Outcome::complete
                                                  : Outcome::partial;
    // A piecewise operation may stop between two pieces, so its partial result is checked piece by
    // piece rather than failed outright.
    if (outcome == Outcome::partial && operation_.piecewise)
        expectWholePieces(now);
    else if (outcome == Outcome::partial)
        ADD_FAILURE() << "half done, with\n"
                      << join(without(rows, completeDigest_), "\n") << "\nin place of\n"
                      << join(without(completeDigest_, rows), "\n");
    if (outcome != Outcome::untouched) {
        EXPECT_THAT(without(sortedFaults(db()), faultsBefore_), IsEmpty());
    }
    return outcome;
}

Trial::Outcome Trial::judge(const Texts& told)
{
    SCOPED_TRACE("the user was told: " + join(told, "\n"));
    const Outcome outcome = judge();
    if (outcome == Outcome::complete) {
        // A message that asks the user to check may contain a denial even though all was done,
        // because it leaves the outcome open.
        const bool leftInDoubt = mentions(told, "compruebe si");
        for (const char* denial : {"Nada ha cambiado", "No Realizado", "como estaba", "no se guardó"})
            EXPECT_FALSE(mentions(told, denial) && !leftInDoubt) << "but all was done";
    } else {
        // A partial outcome comes here too, so books left between two pieces must also be
        // announced as a failure.
        EXPECT_TRUE(isUnusual(told)) << "no word of a failure";
        EXPECT_FALSE(mentions(told, operation_.success)) << "but it failed";
    }
    return outcome;
}

bool Trial::isUnusual(const Texts& told) const
{
    // True when at least one text is not among the usual ones. If "A" is usual, then "A" alone is
    // not unusual, "A" with "B" is, and silence is not.
    return Matches(Contains(Not(AnyOfArray(usuallyTold_))))(told);
}

Trial::Tables Trial::read()
{
    // A writer that has just been killed may still be committing on the server.
    const Transaction myTurn(db(), "01", std::chrono::minutes(1));
    Tables tables;
    for (const Layout* table : allTables()) {
        auto& rows = tables[std::string(table->name)] =
            db().query(fmt::format("SELECT * FROM {}", table->name));
        // The query asks for no order, so rows are sorted to make two readings comparable.
        std::ranges::sort(rows);
    }
    return tables;
}

// Running sums are left to the auditor. Any other row is as it was or as it will be.
void Trial::expectWholePieces(const Tables& now)
{
    // Works on a copy, from which it drops what cannot be matched row by row: SAC outside period
    // 202501, the opening balances of SBC and the whole of MCP.
    const auto piecesOf = [](Tables tables) {
        const Layout& SAC = *findTable("SAC");
        std::erase_if(tables["SAC"], [&](const Row& row) {
            return row[SAC.position("ANO")].text() + row[SAC.position("MES")].text() != "202501";
        });
        const std::size_t bankOpening = findTable("SBC")->position("SALDOINICIAL");
        for (Row& row : tables["SBC"])
            row[bankOpening] = Value();
        tables.erase("MCP");
        return digest(tables);
    };
    const Texts pieces = piecesOf(now);
    const Texts before = piecesOf(before_);
    const Texts complete = piecesOf(complete_);
    // First, no row may be foreign to both states; then, a row that is gone must be one that the
    // complete run removes too. With a and b before and b and c when complete, finding only b
    // passes, but finding only a fails, since b was lost.
    EXPECT_THAT(without(without(pieces, before), complete), IsEmpty());
    EXPECT_THAT(without(without(before, pieces), without(before, complete)), IsEmpty()) << "were lost";

    // Comparing the two conditions finds the mismatch in both directions: a movement with a
    // voucher id but no journal line, and one with a line but no id.
    EXPECT_THAT(rowTexts(db(),
                    "SELECT CNSMVM FROM MVM WHERE (MCPCNS <> '') <> EXISTS "
                    "(SELECT 1 FROM MCH WHERE TABLA = 'MVM' AND CNSTABLA = CAST(CNSMVM AS TEXT))"),
        IsEmpty())
        << "are half posted";
}

std::string caseName(const TestParamInfo<EngineAndOperation>& info)
{
    return PrintToString(std::get<Operation>(info.param)) + '_' + PrintToString(std::get<Engine>(info.param));
}

} // namespace vorn
