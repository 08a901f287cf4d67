#include "suite/period_balances.h"

#include "dictionary/context.h"
#include "suite/saving.h"

#include <algorithm>
#include <optional>

namespace vorn {
namespace {

// The period whose closing balances this one opens with, if any: the month before where it carries into this
// one, and for a January that a rebuild has opened, the December before it.
std::optional<LedgerPeriod> periodBefore(Connection& db, const LedgerPeriod& period)
{
    const LedgerPeriod before = period.monthNumber() == 1
        ? LedgerPeriod{period.company, fmt::format("{:04}", Value(period.year).integer() - 1), "12"}
        : period.inMonth(period.monthNumber() - 1);
    const std::vector<LedgerPeriod> moved = periodsMovedBy(db, before);
    if (std::ranges::find(moved, period.digits(), &LedgerPeriod::digits) == moved.end())
        return std::nullopt;
    return before;
}

// Opens the month with the closing balances of the one before, which is at hand. Next January opens with
// December's closing balances plus month 13's movements: one of those two months is at hand, and the other is
// read. Books that begin in mid-year, or in January, have opening balances that nothing could restore.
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
    BalanceWatcher unwatched;
    // Read in this transaction, whatever others have posted since that month was rebuilt.
    if (const auto before = periodBefore(context.db, scope.period))
        openWith(context.db, balances, MonthBalances(context.db, *before), unwatched);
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

void carryForward(
    Context& context, MonthBalances balances, std::string_view nextRebuilt, BalanceWatcher& watcher)
{
    for (const LedgerPeriod& period : periodsMovedBy(context.db, balances.period())) {
        // Left to that one's rebuild, which opens it from the month before as it then stands.
        if (!nextRebuilt.empty() && period.digits() >= nextRebuilt)
            return;

        MonthBalances next(context.db, period, BalanceStep::readingNextMonth, watcher);
        openWith(context.db, next, balances, watcher);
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
