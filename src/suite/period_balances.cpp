#include "suite/period_balances.h"

#include "dictionary/context.h"
#include "suite/period_guard.h"
#include "suite/saving.h"

#include <algorithm>
#include <optional>

namespace vorn {
namespace {

// Whether the year before this January has balances to carry: December's, or month 13's.
bool yearBeforeHasBalances(Connection& db, const LedgerPeriod& january)
{
    const LedgerPeriod december = january.previousDecember();
    return holdsBalances(db, december) || holdsBalances(db, december.inMonth(13));
}

// The period whose closing balances this one opens with, if any: the month before where it carries into this
// one, and for a January, the December before it wherever that year has balances, whether or not a rebuild of
// December has opened the January yet. The books' first January keeps the openings that it was loaded with.
std::optional<LedgerPeriod> periodBefore(Connection& db, const LedgerPeriod& period)
{
    if (period.monthNumber() == 1) {
        if (!yearBeforeHasBalances(db, period))
            return std::nullopt;
        return period.previousDecember();
    }
    const LedgerPeriod before = period.inMonth(period.monthNumber() - 1);
    const std::vector<LedgerPeriod> moved = periodsMovedBy(db, before);
    if (std::ranges::find(moved, period.digits(), &LedgerPeriod::digits) == moved.end())
        return std::nullopt;
    return before;
}

} // namespace

void openWith(Connection& db, MonthBalances& month, const MonthBalances& before, BalanceWatcher& watcher)
{
    watcher.begin(BalanceStep::carrying, month.period(), before.entries().size());
    for (const auto& [key, balance] : before.entries())
        watcher.row(key.account());
    if (month.period().monthNumber() != 1) {
        if (before.unused())
            return;
        month.clearOpenings();
        for (const auto& [key, balance] : before.entries())
            month[key].opening = balance.closing();
        return;
    }

    const bool fromDecember = before.period().monthNumber() == 12;
    const MonthBalances other(db, before.period().inMonth(fromDecember ? 13 : 12));
    const MonthBalances& december = fromDecember ? before : other;
    const MonthBalances& thirteen = fromDecember ? other : before;
    if (december.unused() && thirteen.unused())
        return;
    month.clearOpenings();
    for (const auto& [key, balance] : december.entries())
        month[key].opening = balance.closing();
    for (const auto& [key, balance] : thirteen.entries())
        month[key].opening += balance.movement.net();
}

Movements sumLines(Connection& db, const LedgerPeriod& period, BalanceWatcher& watcher)
{
    enum { side = BalanceKey::nextColumn, amount };
    const std::string statement = fmt::format(
        "SELECT {}, TIPO, VALOR FROM MCH WHERE {}", BalanceKey::columnList("MCH"), period.condition("MCH"));

    Movements lines;
    watcher.begin(BalanceStep::readingLines, period, countRows(db, "MCH", period));
    db.stream(statement, {}, [&](const RowReader& line) {
        const BalanceKey key(line);
        watcher.row(key.account());
        lines[key].add(line.text(side), Amount(line.real(amount)));
    });
    return lines;
}

void rebuildBalances(Context& context, const RebuildScope& scope, const Movements& lines,
    OwnAccount ownAccount, BalanceWatcher& watcher)
{
    MonthBalances balances(context.db, scope.period, BalanceStep::readingBalances, watcher);
    BalanceWatcher unwatched;
    // Read in this transaction, whatever others have posted since that month was rebuilt.
    if (const auto before = periodBefore(context.db, scope.period))
        openWith(context.db, balances, MonthBalances(context.db, *before), unwatched);
    balances.clearMovements();
    // Month 13 holds the year's closing entries alone.
    if (scope.period.monthNumber() == 13)
        balances.clearOpenings();

    const Movements fed = feedBalances(context.db, scope.period, lines, ownAccount, watcher);
    watcher.begin(BalanceStep::writingBalances, scope.period, fed.size());
    for (const auto& [key, movement] : fed) {
        watcher.row(key.account());
        balances[key].movement = movement;
    }

    // A year starts without the keys that have fallen out of use.
    if (scope.period.monthNumber() == 1)
        balances.dropEmptyRows();
    balances.save(context);
    carryForward(context, std::move(balances), scope.nextRebuilt, watcher);
}

std::vector<LedgerPeriod> carryForward(
    Context& context, MonthBalances balances, std::string_view nextRebuilt, BalanceWatcher& watcher)
{
    std::vector<LedgerPeriod> carried;
    for (const LedgerPeriod& period : periodsMovedBy(context.db, balances.period())) {
        // Left to that one's rebuild, which opens it from the month before as it then stands.
        if (!nextRebuilt.empty() && period.digits() >= nextRebuilt)
            break;

        MonthBalances next(context.db, period, BalanceStep::readingNextMonth, watcher);
        openWith(context.db, next, balances, watcher);
        next.save(context);
        carried.push_back(period);
        balances = std::move(next);
    }
    return carried;
}

std::vector<LedgerPeriod> carryToClosingDate(
    Context& context, std::string_view company, std::string_view reachedBefore, BalanceWatcher& watcher)
{
    const std::string reached = lastWorkingPeriod(context.db, company);
    if (reachedBefore.empty() || reached <= reachedBefore)
        return {};
    // Month 13 opens nothing: the year's end is crossed from December, into a next January that is open.
    const LedgerPeriod from{std::string(company), std::string(reachedBefore.substr(0, 4)),
        std::min<std::string>(std::string(reachedBefore.substr(4)), "12")};
    return carryForward(context, MonthBalances(context.db, from), {}, watcher);
}

void SP_Reconstruir_Saldos(Context& context, const RebuildScope& scope)
{
    Transaction transaction = beginSave(context.db, scope.period.company);
    BalanceWatcher unwatched;
    rebuildBalances(
        context, scope, sumLines(context.db, scope.period, unwatched), OwnAccount::always, unwatched);
    transaction.commit();
}

} // namespace vorn
