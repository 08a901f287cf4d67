// The day's work in the journal.
#include "bench/bench.h"
#include "bench/ledger.h"

namespace vorn {
namespace {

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

// From the form's OK until the lists are refreshed and the next form is open.
void saveLines(Desk& desk)
{
    const auto debits = [&] { return Value(desk->list("?BROWSE:1", 1).rows.at(0).at(4)); };
    desk.run("BrwMCP");
    desk.pick("?CallLookup", march);
    const Value before = debits();

    desk->press("?Insert");
    for (int line = 0; line < 3 * desk.repeats; ++line) {
        const auto [account, thirdParty, costCentre] = combination(line * 997);
        desk->type("?MCH:CUENTA", account);
        desk->type("?MCH:IDTERCERO", thirdParty);
        desk->type("?MCH:CCOSTO", costCentre);
        desk->type("?MCH:VALOR", "1250.50");
        desk.timed([&] { desk->press("?OK"); });
    }
    desk->key("Escape");
    require(debits() != before, "the voucher's row to show the lines saved");
}

} // namespace

void measureJournal(Bench& bench)
{
    bench.headingBySize("Journal");
    bench.results.time("Saving a line", bench.largeAgainstSmall(saveLines), 1.5);
    const Comparison choosing = bench.largeAgainstSmall(choosePeriods);
    bench.results.time("Choosing a period, all of whose vouchers are loaded", choosing, {});
    bench.results.statements("Choosing a period", choosing, 1);
}

} // namespace vorn
