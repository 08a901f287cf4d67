// The balances of a period in memory: read, changed by key, and written back only where they differ.
#pragma once

#include "suite/balance_watcher.h"
#include "suite/movements.h"

#include <span>

namespace vorn {

struct Balance {
    Amount opening;
    Movement movement;

    Amount closing() const { return opening + movement.net(); }
    bool operator==(const Balance&) const = default;
};

// Stored rows may repeat a key: its balance is their sum, and what changes goes to the first of them.
class MonthBalances {
public:
    struct StoredRow {
        std::string id;
        Balance balance;
    };
    struct Entry : Balance {
        std::vector<StoredRow> stored; // as they were read; none for a new key
    };
    using Entries = KeyTable<BalanceKey, Entry>;

    // With all the rows of the period.
    MonthBalances(Connection& db, const LedgerPeriod& period);
    MonthBalances(Connection& db, const LedgerPeriod& period, BalanceStep step, BalanceWatcher& watcher);
    // Some periods in order, with the rows of the movements' keys only.
    static std::vector<MonthBalances> readKeys(
        Connection& db, const std::vector<LedgerPeriod>& periods, const Movements& movements);

    const LedgerPeriod& period() const { return period_; }
    const Entries& entries() const { return entries_; }
    // Whether the period has no rows, and had none when it was read.
    bool unused() const { return entries_.empty() && dropped_.empty(); }

    // A key that has no row gets one.
    Balance& operator[](const BalanceKey& key) { return entries_[key]; }
    void clearOpenings();
    void clearMovements();
    void mergeRepeatedRows();
    void dropEmptyRows();

    // In at most three round trips. The objects can still be read afterwards, but not saved again.
    static void save(Context& context, std::span<const MonthBalances> months);
    void save(Context& context) const { save(context, {this, 1}); }

private:
    explicit MonthBalances(const LedgerPeriod& period) : period_(period) {}
    void take(const RowReader& row);

    LedgerPeriod period_;
    Entries entries_;
    std::vector<std::string> dropped_; // ids
};

} // namespace vorn
