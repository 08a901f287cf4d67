// The same work on PostgreSQL and on SQLite, on books made alike, in one run.
#include "bench/bench.h"

namespace vorn {

void measureEngines(Bench& bench)
{
    const std::string& server = bench.settings.server;
    // Without a server both sides would be SQLite.
    if (server.empty())
        return;
    bench.results.heading("PostgreSQL against SQLite");

    const int lines = bench.settings.smallLines;
    // The function returned keeps a reference to the caller's string, not to the parameter, so
    // that string must live until compare is done.
    const auto saving = [&](const std::string& on) {
        return [&bench, &on, lines] {
            return measure(bench.ledger(lines, on), insertLines, bench.settings.repeats);
        };
    };
    const std::string onSqlite;
    bench.results.time(fmt::format("Saving a new line, at {} lines", withCommas(lines)),
        bench.compare(saving(onSqlite), saving(server)), 1.2);

    // With the usual 1,000,000 lines this is 2,000 movements, posted afresh by a process for each
    // figure.
    const int movements = bench.settings.largeLines / 500;
    bench.results.time(fmt::format("{} inventory movements", withCommas(movements)),
        bench.compare([&] { return postingInventory(onSqlite, movements); },
            [&] { return postingInventory(server, movements); }),
        2);
}

} // namespace vorn
