#include "suite/feeding.h"

#include "dictionary/dimensions.h"
#include "platform/sql/connection.h"
#include "suite/sql_text.h"

#include <bitset>
#include <map>
#include <set>
#include <unordered_map>

namespace vorn {
namespace {

using DimensionSet = std::bitset<dimensions.size()>;

DimensionSet dimensionNamed(std::string_view index)
{
    const Dimension* dimension = findDimension(index);
    return dimension ? DimensionSet().set(dimension - dimensions.data()) : DimensionSet();
}

// The part of the chart that some lines touch.
class Feeding {
public:
    Feeding(Connection& db, const LedgerPeriod& period, BalanceWatcher& watcher)
        : db_(db), period_(period), watcher_(watcher)
    {
    }

    void readFedAccounts(const Movements& lines, OwnAccount ownAccount);
    void readCarriedDimensions();
    Movements feed(const Movements& lines) const;

private:
    DimensionSet dimensionsInUse() const;
    std::vector<Row> read(BalanceStep step, const std::string& statement) const;

    Connection& db_;
    const LedgerPeriod& period_;
    BalanceWatcher& watcher_;

    // Of each fed account.
    std::map<std::string, DimensionSet> carried_;
    // By the account of the lines; the values point into `carried_`.
    std::unordered_map<std::string_view, std::set<const std::pair<const std::string, DimensionSet>*>> fed_;
};

void Feeding::readFedAccounts(const Movements& lines, OwnAccount ownAccount)
{
    const auto link = [this](std::string_view account, const std::string& fed) {
        fed_.at(account).insert(&*carried_.try_emplace(fed).first);
    };

    std::vector<std::string> accounts;
    for (const auto& [key, movement] : lines)
        if (fed_.try_emplace(key.account()).second)
            accounts.emplace_back(key.account());
    if (ownAccount == OwnAccount::always)
        for (const std::string& account : accounts)
            link(account, account);

    for (const Row& feed : read(BalanceStep::readingFeeds,
             sql("SELECT CUENTA, CUENTAAFECTA FROM CUZ WHERE COMPANIA = {} AND CUENTA IN ", period_.company) +
                 sqlList(accounts))) {
        watcher_.row(feed[0].text());
        link(feed[0].text(), feed[1].text());
    }
}

void Feeding::readCarriedDimensions()
{
    if (carried_.empty())
        return;
    std::vector<std::string> accounts;
    for (const auto& [account, carried] : carried_)
        accounts.push_back(account);

    const DimensionSet inUse = dimensionsInUse();
    for (const Row& index : read(BalanceStep::readingAccountIndices,
             sql("SELECT CUENTA, INDICE FROM CUI WHERE COMPANIA = {} AND CUENTA IN ", period_.company) +
                 sqlList(accounts))) {
        watcher_.row(index[1].text());
        carried_.at(index[0].text()) |= dimensionNamed(index[1].text()) & inUse;
    }
}

Movements Feeding::feed(const Movements& lines) const
{
    Movements balances;
    balances.reserve(lines.size() + carried_.size());
    watcher_.begin(BalanceStep::feeding, period_, lines.size());
    for (const auto& [key, movement] : lines) {
        const BalanceKey::Parts line = key.parts();
        watcher_.row(line[0]);
        for (const auto* fed : fed_.at(line[0])) {
            const auto& [account, carried] = *fed;
            BalanceKey::Parts balance{account};
            for (std::size_t dimension = 0; dimension < carried.size(); ++dimension)
                if (carried[dimension])
                    balance[1 + dimension] = line[1 + dimension];
            balances[BalanceKey(balance)] += movement;
        }
    }
    return balances;
}

DimensionSet Feeding::dimensionsInUse() const
{
    DimensionSet inUse;
    for (const Row& index : read(BalanceStep::readingIndices,
             sql("SELECT INDICE FROM TRC WHERE COMPANIA = {}", period_.company))) {
        watcher_.row(index[0].text());
        inUse |= dimensionNamed(index[0].text());
    }
    return inUse;
}

std::vector<Row> Feeding::read(BalanceStep step, const std::string& statement) const
{
    std::vector<Row> rows = db_.query(statement);
    watcher_.begin(step, period_, rows.size());
    return rows;
}

} // namespace

Movements feedBalances(Connection& db, const LedgerPeriod& period, const Movements& lines,
    OwnAccount ownAccount, BalanceWatcher& watcher)
{
    if (lines.empty())
        return {};
    Feeding feeding(db, period, watcher);
    feeding.readFedAccounts(lines, ownAccount);
    feeding.readCarriedDimensions();
    return feeding.feed(lines);
}

} // namespace vorn
