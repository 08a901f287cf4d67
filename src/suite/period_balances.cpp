#include "suite/period_balances.h"

#include "dictionary/context.h"
#include "suite/saving.h"

namespace vorn {
namespace {

// A period without rows opens with the closing balances of the month before, as carrying them forward would
// have left it, when that month carries into it.
void openAsCarriedInto(Connection& db, MonthBalances& balances)
{
    const LedgerPeriod& period = balances.period();
    if (period.monthNumber() <= 1)
        return;
    const LedgerPeriod monthBefore = period.inMonth(period.monthNumber() - 1);
    const std::vector<LedgerPeriod> carried = monthsCarriedInto(db, monthBefore);
    if (carried.empty() || carried.front().month != period.month)
        return;
    const MonthBalances before(db, monthBefore);
    for (const auto& [key, balance] : before.entries())
        balances[key].opening = balance.closing();
}

} // namespace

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
    if (balances.unused())
        openAsCarriedInto(context.db, balances);
    balances.clearMovements();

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

void restoreLostOpenings(Context& context, const LedgerPeriod& period)
{
    const LedgerPeriod monthBefore = period.inMonth(period.monthNumber() - 1);
    if (period.monthNumber() <= 1 || monthsCarriedInto(context.db, monthBefore).empty())
        return;

    const MonthBalances before(context.db, monthBefore);
    MonthBalances balances(context.db, period);
    for (const auto& [key, balance] : before.entries())
        if (balance.closing() != Amount() && !balances.entries().contains(key))
            balances[key].opening = balance.closing();
    balances.save(context);
}

void carryForward(
    Context& context, MonthBalances balances, std::string_view nextRebuilt, BalanceWatcher& watcher)
{
    for (const LedgerPeriod& period : monthsCarriedInto(context.db, balances.period())) {
        if (!nextRebuilt.empty() && period.digits() > nextRebuilt)
            return;

        MonthBalances next(context.db, period, BalanceStep::readingNextMonth, watcher);
        // Left to that one's rebuild, which then writes each of its rows once.
        if (period.digits() == nextRebuilt && next.unused())
            return;
        // Books that begin in mid-year have opening balances that nothing could restore.
        if (!balances.unused())
            next.clearOpenings();
        watcher.begin(BalanceStep::carrying, period, balances.entries().size());
        for (const auto& [key, balance] : balances.entries()) {
            watcher.row(key.account());
            next[key].opening = balance.closing();
        }
        next.save(context);
        balances = std::move(next);
    }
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
