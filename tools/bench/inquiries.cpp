// The fifteen inquiries: their first pages, moving in them, and the searches that read a whole period.
#include "bench/bench.h"
#include "bench/ledger.h"

#include <algorithm>

namespace vorn {
namespace {

// The steps that bring a window to its rows.

void chooseMarch(Desk& desk)
{
    desk.pick("?CallLookup", march);
}

void locateDetailAccount(Desk& desk)
{
    // Combination 0 is on the first line of each month's sought vouchers, so this account has
    // lines in March however small the books are.
    desk->type("?CUE:CUENTA", combination(0).account);
}

// From March to December: a range of a single month would leave an account of the small books a page of one
// row, against a full page in the large ones.
void showBalancesSinceMarch(Desk& desk)
{
    chooseMarch(desk);
    desk.pick("?CallLookup:2", 12);
    desk->press("?Button2");
}

void findReference(Desk& desk)
{
    // The reference goes in before the period, so that the choice of March already has something
    // to search for.
    desk->type("?LOC:REFERENCIA", soughtReference);
    chooseMarch(desk);
}

void findThirdParty(Desk& desk)
{
    desk->type("?LOC:TERCERO", combination(0).thirdParty);
    chooseMarch(desk);
}

void chooseVoucher(Desk& desk)
{
    desk->press("?SelectMCP");
    desk->press("?Select:2");
}

// Returns a story that holds its own copies of both texts, as it is run long after this call has
// ended.
Story classify(std::string kind, std::string value)
{
    return [=](Desk& desk) {
        chooseMarch(desk);
        desk->choose("?LOC:CONSULTA", kind);
        desk->type("?LOC:DATO", value);
        desk->press("?Button4");
    };
}

void nothing(Desk&) {}

// How to work one inquiry. The first story is part of what showFirstPages times; moveAbout goes
// through both untimed, and times only the keys that follow. A story left out does nothing, so for
// such an inquiry the opening alone gives the first page.
struct Inquiry {
    const char* procedure;
    Story toFirstPage = nothing;
    Story toRowsToMoveIn = nothing; // a search among these is measured apart
};

const Inquiry inquiries[] = {
    {"SlcCUESAC", nothing, locateDetailAccount},
    {"winSlcCPC", showBalancesSinceMarch, locateDetailAccount},
    {"SlcCUESaldos", nothing, locateDetailAccount},
    {"SlcMCH"},
    {"SlcMCP", chooseMarch},
    {"SlcMCPdesc", nothing, chooseMarch},
    {"SlcMCPreferencia", findReference},
    {"SlcMCPTercero", nothing, findThirdParty},
    {"SlcMCPRec"},
    {"SlcMCPR"},
    {"SelectCUE"},
    {"SelectMCP"},
    {"SlcMCPCla", chooseVoucher},
    {"SlcMCPClaCOPIA", nothing, classify("Banco", "")},
    {"SlcFCT"},
};

void open(Desk& desk, const char* procedure)
{
    // For the windows that start from their caller's period.
    const bool inherits = procedure == std::string_view("SlcMCPRec");
    // Both globals are set at each opening, to nothing for most windows, so that no inquiry starts
    // from the period that an earlier one was given.
    desk.workstation().session().setGlobal("GLO:ANO", inherits ? "2025" : "");
    desk.workstation().session().setGlobal("GLO:MES", inherits ? "03" : "");
    desk.run(procedure);
}

void close(Desk& desk)
{
    // An inquiry may have more than one window open, and the next repeat must start with none.
    while (!desk->finished())
        desk->closeWindow();
}

void showFirstPages(Desk& desk, const Inquiry& inquiry)
{
    for (int repeat = 0; repeat < desk.repeats; ++repeat) {
        // Opening and reaching the first page are timed together; closing is left out.
        desk.timed([&] {
            open(desk, inquiry.procedure);
            inquiry.toFirstPage(desk);
        });
        close(desk);
    }
}

// Back and forth, as some lists have only a few rows.
void moveAbout(Desk& desk, const Inquiry& inquiry)
{
    // Asks the list afresh at each call, since the position changes with every key.
    const auto current = [&] { return desk->list("?BROWSE:1", 0).current; };
    open(desk, inquiry.procedure);
    inquiry.toFirstPage(desk);
    inquiry.toRowsToMoveIn(desk);
    // The click is on the row that is already current, so the position is the same before the
    // first key.
    desk->clickRow("?BROWSE:1", current());
    // With 9 repeats this is 27 keys, beginning with Down and taking turns with Up. The position
    // swings between two neighbouring rows, so two rows are enough.
    for (int repeat = 0; repeat < 3 * desk.repeats; ++repeat) {
        const int before = current();
        desk.timed([&] { desk->key(repeat % 2 ? "Up" : "Down"); });
        // A key that moved nothing would give a flattering time, so it fails the run. The check
        // stands outside the timed part.
        require(current() != before, fmt::format("another row of {}", inquiry.procedure));
    }
}

} // namespace

void measureInquiries(Bench& bench)
{
    // The memory on the large books over that on the small: 44 MiB against 40 gives 1.1.
    const auto growth = [](const Comparison& costs) { return costs.cost.mebibytes / costs.base.mebibytes; };
    std::vector<Comparison> firstPages;
    bench.headingBySize("Inquiries");
    for (const Inquiry& inquiry : inquiries) {
        firstPages.push_back(bench.largeAgainstSmall([&](Desk& desk) { showFirstPages(desk, inquiry); }));
        bench.results.time(fmt::format("{}: first page", inquiry.procedure), firstPages.back(), 2);
        bench.results.time(fmt::format("{}: next row", inquiry.procedure),
            bench.largeAgainstSmall([&](Desk& desk) { moveAbout(desk, inquiry); }), 2);
    }
    // Picks the inquiry with the greatest ratio, which need not be the one that uses the most
    // memory.
    bench.results.memory("The first page that grows most", std::ranges::max(firstPages, {}, growth), 1.1);
}

// Uses the large books only. Each search is set against the yardstick's query on the same ledger,
// not against itself on small books.
void measureSearches(Bench& bench)
{
    const struct {
        const char* name;
        const char* procedure;
        Story search;
    } cases[] = {
        {"Unbalanced vouchers", "SlcMCPdesc", chooseMarch},
        {"By third party", "SlcMCPTercero", findThirdParty},
        {"Classified by third party, and counted", "SlcMCPClaCOPIA",
            classify("Tercero", combination(0).thirdParty)},
        {"Classified by account, and counted", "SlcMCPClaCOPIA",
            classify("Cuenta Contable", combination(0).account)},
        {"Classified by invoice, and counted", "SlcMCPClaCOPIA", classify("Factura", soughtReference)},
        {"All that have lines, and counted", "SlcMCPClaCOPIA", classify("Banco", "")},
    };
    bench.results.heading("Searches of a whole period, against the yardstick");
    for (const auto& step : cases) {
        const auto story = [&](Desk& desk) {
            for (int repeat = 0; repeat < desk.repeats; ++repeat) {
                open(desk, step.procedure);
                // The window is already open here, so unlike a first page this is the search
                // alone.
                desk.timed([&] { step.search(desk); });
                desk.requireRows("?BROWSE:1", soughtVouchers);
                close(desk);
            }
        };
        const auto cost = [&] { return measure(bench.largeLedger(), story, bench.settings.repeats); };
        bench.results.time(step.name, bench.againstYardstick(cost), 0.1);
    }
}

} // namespace vorn
