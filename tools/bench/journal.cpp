// The day's work in the journal.
#include "bench/bench.h"
#include "bench/ledger.h"

namespace vorn {
namespace {

// Chooses the first months of the list one after another, January to September with 9 repeats, so
// that no period is chosen twice in a story. Opening the lookup is not timed, only the choice.
void choosePeriods(Desk& desk)
{
    desk.run("BrwMCP");
    for (int month = 1; month <= desk.repeats; ++month) {
        desk->press("?CallLookup");
        desk->clickRow("?BROWSE:1", month);
        desk.timed([&] { desk->press("?SELECT"); });
        desk.requireRows("?LIST", 10);
    }
}

std::string debitsShown(Desk& desk)
{
    // The fifth column of the first row, as the text on the screen; callers only compare it with
    // an earlier reading.
    return desk->list("?BROWSE:1", 1).rows.at(0).at(4);
}

} // namespace

void insertLines(Desk& desk)
{
    desk.run("BrwMCP");
    desk.pick("?CallLookup", march);
    const std::string before = debitsShown(desk);

    desk->press("?Insert");
    for (int line = 0; line < 3 * desk.repeats; ++line) {
        // 997 has no factor in common with the 1,200 accounts, so each line falls on another one:
        // numbers 0, 997, 794 and so on.
        const auto [account, thirdParty, costCentre] = combination(line * 997);
        desk->type("?MCH:CUENTA", account);
        desk->type("?MCH:IDTERCERO", thirdParty);
        desk->type("?MCH:CCOSTO", costCentre);
        desk->type("?MCH:VALOR", "1250.50");
        desk.timed([&] { desk->press("?OK"); });
    }
    // The last OK has opened one more form, which is left without saving.
    desk->key("Escape");
    require(debitsShown(desk) != before, "the voucher's row to show the lines saved");
}

namespace {

// No form follows, so here the cost of opening one hides nothing.
void changeLines(Desk& desk)
{
    desk.run("BrwMCP");
    // April, so that these changes stay apart from the lines that insertLines adds in March.
    desk.pick("?CallLookup", march + 1);
    for (int change = 0; change < 3 * desk.repeats; ++change) {
        const std::string before = debitsShown(desk);
        desk->press("?Change");
        // Turning the line to the other side moves its value into or out of the debits, so the
        // total shown must differ after each change.
        desk->choose("?MCH:TIPO", desk->control("?MCH:TIPO").text == "DB" ? "CR" : "DB");
        desk.timed([&] { desk->press("?OK"); });
        require(debitsShown(desk) != before, "the voucher's row to show the line changed");
    }
}

} // namespace

void measureJournal(Bench& bench)
{
    bench.headingBySize("Journal");
    bench.results.time(
        "Saving a new line, until the next form is open", bench.largeAgainstSmall(insertLines), 1.5);
    bench.results.time("Saving a changed line", bench.largeAgainstSmall(changeLines), 1.5);
    const Comparison choosing = bench.largeAgainstSmall(choosePeriods);
    bench.results.time("Choosing a period, all of whose vouchers are loaded", choosing, {});
    bench.results.trips("Choosing a period", choosing, 1);
}

} // namespace vorn
