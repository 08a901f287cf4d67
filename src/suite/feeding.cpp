/*
 * Spreads the movements of ledger lines over the balances of the accounts they feed.
 * Feeding::read() fetches in one statement which accounts each line's account feeds and which
 * dimensions those carry; Feeding::feed() then adds each movement to the matching keys. read() has
 * to run first, because feed() looks up the accounts that it registered. The watcher is told of
 * each step with its number of rows, and then of the rows one by one.
 */
#include "suite/feeding.h"

#include "dictionary/dimensions.h"
#include "platform/sql/connection.h"
#include "suite/sql_text.h"

#include <array>
#include <bitset>
#include <map>
#include <set>
#include <unordered_map>

namespace vorn {
namespace {

using DimensionSet = std::bitset<dimensions.size()>;

// The bit is the dimension's position in `dimensions`. An index that is no known dimension gives
// an empty set, which adds nothing when combined.
DimensionSet dimensionNamed(std::string_view index)
{
    const Dimension* dimension = findDimension(index);
    return dimension ? DimensionSet().set(dimension - dimensions.data()) : DimensionSet();
}

// The part of the chart that some lines touch, read in one statement.
class Feeding {
public:
    Feeding(Connection& db, const LedgerPeriod& period, BalanceWatcher& watcher)
        : db_(db), period_(period), watcher_(watcher)
    {
    }

    void read(const Movements& lines, OwnAccount ownAccount);
    Movements feed(const Movements& lines) const;

private:
    // The values serve both as the tag in the statement's first column and as positions in the
    // array of parts, so they must run from 0 without gaps.
    enum Part { feeds, indices, accountIndices };

    void begin(BalanceStep step, const std::vector<Row>& rows) const
    {
        watcher_.begin(step, period_, rows.size());
    }

    Connection& db_;
    const LedgerPeriod& period_;
    BalanceWatcher& watcher_;

    // Of each fed account.
    std::map<std::string, DimensionSet> carried_;
    // By the account of the lines; the values point into `carried_`.
    std::unordered_map<std::string_view, std::set<const std::pair<const std::string, DimensionSet>*>> fed_;
};

void Feeding::read(const Movements& lines, OwnAccount ownAccount)
{
    // Fed accounts are entered once however many lines reach them, and the set drops a link found
    // twice, as when CUZ also lists an account for itself. Pointers into a std::map stay valid
    // while others are inserted.
    const auto link = [this](std::string_view account, const std::string& fed) {
        fed_.at(account).insert(&*carried_.try_emplace(fed).first);
    };

    // Collects each account once. The keys of `fed_` are views, so the lines must stay in place
    // until feed() is done.
    std::vector<std::string> accounts;
    for (const auto& [key, movement] : lines)
        if (fed_.try_emplace(key.account()).second)
            accounts.emplace_back(key.account());
    if (ownAccount == OwnAccount::always)
        for (const std::string& account : accounts)
            link(account, account);

    // The indices of the accounts fed: of those that CUZ lists, and of the lines' own.
    const std::string listed = sql("COMPANIA = {} AND CUENTA IN ", period_.company) + sqlList(accounts);
    const std::string fedAccounts = fmt::format("SELECT CUENTAAFECTA FROM CUZ WHERE {}", listed);
    // The tag in the first column tells the three parts apart. One statement also means that they
    // all come from the same state of the database.
    const std::string statement =
        fmt::format("SELECT {}, CUENTA, CUENTAAFECTA FROM CUZ WHERE {} "
                    "UNION ALL SELECT {}, INDICE, '' FROM TRC WHERE {} "
                    "UNION ALL SELECT {}, CUENTA, INDICE FROM CUI WHERE {} AND (CUENTA IN ({}){})",
            int(feeds), listed, int(indices), sql("COMPANIA = {}", period_.company), int(accountIndices),
            sql("COMPANIA = {}", period_.company), fedAccounts,
            ownAccount == OwnAccount::always ? " OR CUENTA IN " + sqlList(accounts) : "");
    // UNION ALL promises no order, and begin() needs the number of rows of a step in advance, so
    // the rows are sorted out first.
    std::array<std::vector<Row>, 3> parts;
    for (Row& row : db_.query(statement))
        parts.at(row[0].integer()).push_back(std::move(row));

    begin(BalanceStep::readingFeeds, parts[feeds]);
    for (const Row& feed : parts[feeds]) {
        watcher_.row(feed[1].text());
        link(feed[1].text(), feed[2].text());
    }
    // No account is fed. The accounts keep their empty sets, and feed() answers no balances.
    if (carried_.empty())
        return;

    DimensionSet inUse;
    begin(BalanceStep::readingIndices, parts[indices]);
    for (const Row& index : parts[indices]) {
        watcher_.row(index[1].text());
        inUse |= dimensionNamed(index[1].text());
    }
    begin(BalanceStep::readingAccountIndices, parts[accountIndices]);
    for (const Row& index : parts[accountIndices]) {
        watcher_.row(index[2].text());
        // An index counts for an account only if TRC has it for the company as well. The account
        // is sure to be in `carried_`, for the statement asks just for indices of fed accounts.
        carried_.at(index[1].text()) |= dimensionNamed(index[2].text()) & inUse;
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
            // Place 0 is the account and the dimensions follow from 1. Those not carried stay
            // blank, so lines that differ only there fall on one key: if X carries a dimension and
            // Y does not, lines of 100 for A and 50 for B give X two balances and Y a single one
            // of 150.
            BalanceKey::Parts balance{account};
            for (std::size_t dimension = 0; dimension < carried.size(); ++dimension)
                if (carried[dimension])
                    balance[1 + dimension] = line[1 + dimension];
            balances[BalanceKey(balance)] += movement;
        }
    }
    return balances;
}

} // namespace

Movements feedBalances(Connection& db, const LedgerPeriod& period, const Movements& lines,
    OwnAccount ownAccount, BalanceWatcher& watcher)
{
    // Without lines there are no accounts to list in the statement, and the watcher hears of no
    // step.
    if (lines.empty())
        return {};
    Feeding feeding(db, period, watcher);
    feeding.read(lines, ownAccount);
    return feeding.feed(lines);
}

} // namespace vorn
