/*
 * Sets one measured cost against another: a large ledger against a small one, or a procedure
 * against a plain GROUP BY on the large ledger. Ledgers are kept in a map for as long as the Bench
 * lives, so the groups of measurements share them, and the first to ask for a size causes it to be
 * made.
 */
#include "bench/bench.h"

#include "bench/ledger.h"
#include "platform/runtime/picture.h"
#include "suite/movements.h"

namespace vorn {

const std::string& Bench::ledger(int lines, const std::string& server)
{
    const auto fill = [lines](Connection& db) { fillLedger(db, lines); };
    // The server is part of the key, so books of one size on SQLite and on a server are separate
    // entries.
    return ledgers_.try_emplace({server, lines}, server, fill).first->second.location();
}

Comparison Bench::compare(const std::function<Cost()>& base, const std::function<Cost()>& cost) const
{
    std::vector<Cost> bases;
    std::vector<Cost> costs;
    for (int round = 0; round < settings.rounds; ++round) {
        bases.push_back(base());
        costs.push_back(cost());
    }
    // The two medians are taken apart, so they may come from different rounds.
    return {median(bases), median(costs)};
}

Cost Bench::yardstick()
{
    const std::string statement = fmt::format("SELECT {0}, SUM(VALOR) FROM MCH GROUP BY {0}",
        "ANO, MES, " + BalanceKey::columnList("MCH") + ", TIPO");
    return measure(largeLedger(), [&](Desk& desk) {
        Connection& db = desk.db();
        // The reader does nothing with a row, so the time is that of the query and of fetching its
        // result.
        desk.timed([&] { db.stream(statement, {}, [](const RowReader&) {}); });
    });
}

Comparison Bench::againstYardstick(const std::function<Cost()>& cost)
{
    return compare([this] { return yardstick(); }, cost);
}

Comparison Bench::largeAgainstSmall(const Story& story)
{
    return compare([&] { return measure(ledger(settings.smallLines), story, settings.repeats); },
        [&] { return measure(largeLedger(), story, settings.repeats); });
}

void Bench::headingBySize(std::string_view subject)
{
    results.heading(fmt::format("{}: {} lines against {}", subject, withCommas(settings.largeLines),
        withCommas(settings.smallLines)));
}

std::string withCommas(int number)
{
    return Picture("@n13").format(number);
}

} // namespace vorn
