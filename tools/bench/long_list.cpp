// A pick list over every line of the books, which is longer than any that the program offers.
#include "bench/bench.h"
#include "dictionary/vouchers.h"
#include "suite/pick_list.h"

namespace vorn {
namespace {

// currentMonth reads the second of these columns, so the month must stay there.
Response pickLine(Context& context)
{
    auto& MCH = context.file<MCHRecord>();
    return pick(context, "Bench:Lines",
        {.caption = "Asientos",
            .file = MCH,
            .key = MCH.MCHLLAVE,
            .columns = {{"Consecutivo", MCH.MCPCNS, "@s40"}, {"Mes", MCH.MES, "@s2"},
                {"Cuenta", MCH.CUENTA, "@s16"}, {"Valor", MCH.VALOR, "@n21.2"}},
            .searched = "DETALLE"});
}

void open(Desk& desk)
{
    desk.workstation().start(pickLine, Request::select);
}

void scroll(Desk& desk)
{
    for (int page = 0; page < 10; ++page)
        desk->key("PageDown");
}

std::string currentMonth(Desk& desk)
{
    // Positions count from 1. The list is asked for its rows up to the current one, which is then
    // the last of them.
    const int current = desk->list("?BROWSE:1", 0).current;
    return desk->list("?BROWSE:1", current).rows.at(current - 1).at(1);
}

} // namespace

void measureLongList(Bench& bench)
{
    // The months hold because the list runs in the order of ids, which carry the date: it opens in
    // January, ends in December, and the locator's text is the beginning of July's ids. Paging has
    // no month to check.
    const struct {
        const char* name;
        Story action; // none for the opening itself
        const char* monthReached = nullptr;
    } cases[] = {
        {"Opening", nullptr, "01"},
        {"Ten pages down", scroll},
        {"To the end", [](Desk& desk) { desk->key("End"); }, "12"},
        {"Locating", [](Desk& desk) { desk->type("?LOCATOR", "0101202507"); }, "07"},
    };
    bench.headingBySize("A list of every line");
    for (const auto& step : cases) {
        const auto story = [&](Desk& desk) {
            for (int repeat = 0; repeat < desk.repeats; ++repeat) {
                // When the opening is itself what is measured, the window must not be open yet;
                // otherwise it is opened here, outside the timed part.
                if (step.action)
                    open(desk);
                desk.timed([&] { step.action ? step.action(desk) : open(desk); });
                require(!step.monthReached || currentMonth(desk) == step.monthReached, "another month's row");
                desk->closeWindow();
            }
        };
        bench.results.time(step.name, bench.largeAgainstSmall(story), 2);
    }
}

} // namespace vorn
