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

// Opens each later period that follows from this one with the closing balances of the one before, next
// January included once a rebuild has opened it; their movements stay.
void carryForward(
    Context& context, MonthBalances balances, std::string_view nextRebuilt, BalanceWatcher& watcher);

// Leaves what posting every line of the period would, in one transaction.
void SP_Reconstruir_Saldos(Context& context, const RebuildScope& scope);

} // namespace vorn
