// Which balances a line feeds.
#pragma once

#include "suite/balance_watcher.h"
#include "suite/movements.h"

namespace vorn {

// Whether a line feeds its own account when CUZ does not say so.
enum class OwnAccount { always, whenListed };

// Turns the movements of lines into those of balances: each goes to the accounts that CUZ lists for its
// account, with only the dimensions that the fed account carries.
Movements feedBalances(Connection& db, const LedgerPeriod& period, const Movements& lines,
    OwnAccount ownAccount, BalanceWatcher& watcher);

} // namespace vorn
