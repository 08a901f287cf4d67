// Working out a period's balances afresh. All but the stored procedure need the caller's transaction.
#pragma once

#include "suite/feeding.h"
#include "suite/month_balances.h"

namespace vorn {

// What is rebuilt, and how far its closing balances are carried.
struct RebuildScope {
    LedgerPeriod period;
    // The period (yyyymm) that will be rebuilt next, if any. The carry stops there and is left to that one,
    // so that a year's months are not each written a dozen times: a rebuild opens its period with the closing
    // balances of the one before, as they stand in its own transaction.
    std::string nextRebuilt;
};

// The movements of the period's lines.
Movements sumLines(Connection& db, const LedgerPeriod& period, BalanceWatcher& watcher);

// Makes the period's debits and credits those that these lines feed, and carries the result forward. The
// period first opens with the closing balances of the one before, where that one carries into it and holds
// rows.
void rebuildBalances(Context& context, const RebuildScope& scope, const Movements& lines,
    OwnAccount ownAccount, BalanceWatcher& watcher);

// Opens the month with the closing balances of the one before, which is at hand, for every key that the one
// before holds (rows are made where missing). Next January opens with December's closing balances plus month
// 13's movements: one of those two months is at hand, and the other is read. Books that begin in mid-year, or
// in January, have opening balances that nothing could restore.
void openWith(Connection& db, MonthBalances& month, const MonthBalances& before, BalanceWatcher& watcher);

// Opens each later period that follows from this one with the closing balances of the one before, next
// January included once a rebuild has opened it; their movements stay. Returns the periods opened.
std::vector<LedgerPeriod> carryForward(
    Context& context, MonthBalances balances, std::string_view nextRebuilt, BalanceWatcher& watcher);

// Once the company's closing date has moved on or been cleared, in the same transaction: opens the months
// that it newly reaches past the last working period that the date before reached (yyyymm), and returns them.
std::vector<LedgerPeriod> carryToClosingDate(
    Context& context, std::string_view company, std::string_view reachedBefore, BalanceWatcher& watcher);

// Leaves what posting every line of the period would, in one transaction.
void SP_Reconstruir_Saldos(Context& context, const RebuildScope& scope);

} // namespace vorn
