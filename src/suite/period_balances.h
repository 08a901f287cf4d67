// Working out a period's balances afresh. All but the stored procedure need the caller's transaction.
#pragma once

#include "suite/feeding.h"
#include "suite/month_balances.h"

namespace vorn {

// What is rebuilt, and how far its closing balances are carried.
struct RebuildScope {
    LedgerPeriod period;
    // The period (yyyymm) that will be rebuilt next, if any. The carry stops there and is left to that one,
    // so that a year's months are not each written a dozen times; a period without rows is not even opened,
    // since its rebuild takes the openings from the month before.
    std::string nextRebuilt;
};

// The movements of the period's lines.
Movements sumLines(Connection& db, const LedgerPeriod& period, BalanceWatcher& watcher);

// Makes the period's debits and credits those that these lines feed, and carries the result forward. A period
// without rows first opens with the closing balances of the month before, if that month carries into it.
void rebuildBalances(Context& context, const RebuildScope& scope, const Movements& lines,
    OwnAccount ownAccount, BalanceWatcher& watcher);

// Gives the period a row for each key that it lacks and that the month before closes with. The opening
// balances that it has stay as they are.
void restoreLostOpenings(Context& context, const LedgerPeriod& period);

// Opens each later month with the closing balances of the one before; their movements stay.
void carryForward(
    Context& context, MonthBalances balances, std::string_view nextRebuilt, BalanceWatcher& watcher);

// Leaves what posting every line of the period would, in one transaction.
void SP_Reconstruir_Saldos(Context& context, const RebuildScope& scope);

} // namespace vorn
