// How work on the balances tells a window where it has got to.
#pragma once

#include "suite/ledger_period.h"

namespace vorn {

enum class BalanceStep {
    readingLines,
    readingFeeds,          // CUZ
    readingIndices,        // TRC
    readingAccountIndices, // CUI
    feeding,
    readingBalances,
    writingBalances,
    readingNextMonth,
    carrying,
};

// This one tells nobody. An override must not use the database.
class BalanceWatcher {
public:
    virtual ~BalanceWatcher() = default;

    virtual void begin(BalanceStep, const LedgerPeriod&, std::size_t /*rows*/) {}
    // The subject is the row's account, or its index.
    virtual void row(std::string_view /*subject*/) {}
};

} // namespace vorn
