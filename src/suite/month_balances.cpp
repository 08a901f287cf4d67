/*
 * Holds rows of SAC in memory by key and turns the changes made there into few statements. Rows
 * come in through `take`, which adds them to an entry and remembers each as it was read. Saving
 * compares the entries with those remembered rows: entries without any become inserts, rows that
 * differ become updates, and ids set aside by merging or dropping become deletes. `BalanceWrites`
 * gathers these for all the months given before it sends them.
 */
#include "suite/month_balances.h"

#include "dictionary/context.h"
#include "suite/identifiers.h"
#include "suite/sql_text.h"

#include <algorithm>
#include <map>

namespace vorn {
namespace {

// Positions in a row of `selectBalances`, where the key takes 0 to 11, so that `id` is 12 and
// `month` 17. They must follow the order of that SELECT.
enum Selected { id = BalanceKey::nextColumn, opening, debits, credits, year, month };

std::string selectBalances()
{
    return fmt::format("SELECT {}, SACCNS, SALDOINICIAL, DEBITOS, CREDITOS, ANO, MES FROM SAC WHERE ",
        BalanceKey::columnList("SAC"));
}

// Every column of the index is given, so the cost does not depend on the size of the books. One for each
// year of the periods, which follow one another.
std::vector<std::string> selectOneKey(const std::vector<LedgerPeriod>& periods)
{
    std::vector<std::string> selects;
    for (auto first = periods.begin(); first != periods.end();) {
        // 2025 11, 2025 12 and 2026 01 give two selects, one with both months of 2025 and one with
        // January. All periods must be of one company, as each select takes the company of its
        // first.
        const auto end = std::ranges::find_if(
            first, periods.end(), [&](const LedgerPeriod& period) { return period.year != first->year; });
        std::vector<std::string> months;
        for (auto period = first; period != end; ++period)
            months.push_back(period->month);
        selects.push_back(selectBalances() + sql("COMPANIA = {} AND ANO = {}", first->company, first->year) +
            fmt::format(
                " AND MES IN {} AND {} = ?", sqlList(months), fmt::join(BalanceKey::columns(), " = ? AND ")));
        first = end;
    }
    return selects;
}

// In the order of `BalanceKey::columns`, which is also that of the placeholders in `selectOneKey`
// and of the key columns in the INSERT.
void append(Parameters& parameters, const BalanceKey& key)
{
    for (std::string_view part : key.parts())
        parameters.emplace_back(part);
}

// The statements that bring SAC in line with the balances in memory.
class BalanceWrites {
public:
    void drop(const LedgerPeriod& period, const std::string& id) { deletes_[period.company].push_back({id}); }
    void write(const LedgerPeriod& period, const MonthBalances::Entries::value_type& keyed);
    void send(Context& context);

private:
    // Points into the months being saved, which must neither go away nor gain a key between
    // `write` and `send`.
    struct NewRow {
        const LedgerPeriod* period;
        const MonthBalances::Entries::value_type* keyed;
    };

    void rewrite(const LedgerPeriod& period, const MonthBalances::Entry& entry);
    void insert(Context& context) const;

    // By company.
    std::map<std::string, std::vector<Parameters>> deletes_;
    std::map<std::string, std::vector<Parameters>> updates_;
    std::vector<NewRow> newRows_;
};

void BalanceWrites::write(const LedgerPeriod& period, const MonthBalances::Entries::value_type& keyed)
{
    if (keyed.second.stored.empty())
        newRows_.push_back({&period, &keyed});
    else
        rewrite(period, keyed.second);
}

// Opening and movement are judged apart. Stored openings of 60 and 40 stay as they are while the
// entry's is 100; at 130 the first row gets 130 and the second 0. After `mergeRepeatedRows` only
// the row with 60 is left here, so even an unchanged 100 differs from what was read and goes to
// that row.
void BalanceWrites::rewrite(const LedgerPeriod& period, const MonthBalances::Entry& entry)
{
    Balance asRead;
    for (const auto& row : entry.stored) {
        asRead.opening += row.balance.opening;
        asRead.movement += row.balance.movement;
    }

    for (const auto& row : entry.stored) {
        const Balance share = &row == &entry.stored.front() ? Balance(entry) : Balance();
        const Balance wanted{
            entry.opening == asRead.opening ? row.balance.opening : share.opening,
            entry.movement == asRead.movement ? row.balance.movement : share.movement,
        };
        if (wanted != row.balance)
            updates_[period.company].push_back(
                {row.id, wanted.opening, wanted.movement.debits, wanted.movement.credits});
    }
}

void BalanceWrites::send(Context& context)
{
    Connection& db = context.db;
    for (auto& [company, ids] : deletes_)
        db.executeOverRows("DELETE FROM SAC WHERE COMPANIA = ? AND SACCNS IN (SELECT column1 FROM ({}) v)",
            {Type::text}, std::move(ids), {company});
    for (auto& [company, rows] : updates_)
        db.executeOverRows(
            "UPDATE SAC SET SALDOINICIAL = v.column2, DEBITOS = v.column3, CREDITOS = v.column4 FROM ({}) v "
            "WHERE SAC.COMPANIA = ? AND SAC.SACCNS = v.column1",
            {Type::text, Type::real, Type::real, Type::real}, std::move(rows), {}, {company});
    if (!newRows_.empty()) {
        // In key order the indexes take them much faster. The rows are made as they are bound, and again for
        // each try.
        std::ranges::stable_sort(
            newRows_, {}, [](const NewRow& row) -> auto& { return row.keyed->first; });
        // Only the insert is repeated, and each try asks for a new moment to make its ids from.
        retryWhileIdsClash([&] { insert(context); });
    }
}

void BalanceWrites::insert(Context& context) const
{
    const Moment made = idMoment(context.clock);
    const std::string stamp = fmt::format("{}{}", made.date.digits(), made.time);
    // The number is the row's place among all the new rows, so that ids stay distinct across the
    // months of one save. The first row, if of month 03, ends in "+03+1".
    const auto row = [&](std::size_t number) {
        const auto& [period, keyed] = newRows_[number];
        const auto& [key, balance] = *keyed;
        Parameters row{period->company, fmt::format("{}+{}+{}", stamp, period->month, number + 1),
            period->year, period->month, balance.opening, balance.movement.debits, balance.movement.credits};
        row.reserve(row.size() + BalanceKey::nextColumn);
        append(row, key);
        return row;
    };

    std::vector<Type> columns{
        Type::text, Type::text, Type::text, Type::text, Type::real, Type::real, Type::real};
    columns.resize(columns.size() + BalanceKey::nextColumn, Type::text);
    context.db.executeOverRows(
        fmt::format("INSERT INTO SAC (COMPANIA, SACCNS, ANO, MES, SALDOINICIAL, DEBITOS, CREDITOS, {}) "
                    "SELECT * FROM ({{}}) v",
            fmt::join(BalanceKey::columns(), ", ")),
        columns, newRows_.size(), row);
}

} // namespace

MonthBalances::MonthBalances(Connection& db, const LedgerPeriod& period) : period_(period)
{
    db.stream(selectBalances() + period.condition("SAC"), {}, [&](const RowReader& row) { take(row); });
}

MonthBalances::MonthBalances(
    Connection& db, const LedgerPeriod& period, BalanceStep step, BalanceWatcher& watcher)
    : period_(period)
{
    // The count sizes the table before the rows come, and tells the watcher how many to expect.
    const std::size_t rows = countRows(db, "SAC", period);
    entries_.reserve(rows);
    watcher.begin(step, period, rows);
    db.stream(selectBalances() + period.condition("SAC"), {}, [&](const RowReader& row) {
        watcher.row(row.text(0));
        take(row);
    });
}

std::vector<MonthBalances> MonthBalances::readKeys(
    Connection& db, const std::vector<LedgerPeriod>& periods, const Movements& movements)
{
    // Each key is asked for once per year of the periods: with two years, a full statement has 100
    // selects and 1,200 parameters. A key without rows gets no entry.
    constexpr std::size_t keysPerStatement = 50;

    std::vector<MonthBalances> months;
    for (const LedgerPeriod& period : periods)
        months.push_back(MonthBalances(period));
    // A statement brings rows of several months together, so each is handed to the balances of its
    // own year and month.
    const auto take = [&](const RowReader& row) {
        for (MonthBalances& balances : months)
            if (balances.period_.month == row.text(month) && balances.period_.year == row.text(year))
                balances.take(row);
    };

    const std::vector<std::string> oneKey = selectOneKey(periods);
    for (auto next = movements.begin(); next != movements.end();) {
        std::vector<std::string_view> selects;
        Parameters keys;
        for (; next != movements.end() && selects.size() < keysPerStatement * oneKey.size(); ++next) {
            for (const std::string& ofYear : oneKey) {
                selects.push_back(ofYear);
                append(keys, next->first);
            }
        }
        db.stream(fmt::to_string(fmt::join(selects, " UNION ALL ")), keys, take);
    }
    return months;
}

// Adds rather than assigns, since several rows can share a key, among them those that differ only
// in its trailing blanks.
void MonthBalances::take(const RowReader& row)
{
    const Balance balance{Amount(row.real(opening)), {Amount(row.real(debits)), Amount(row.real(credits))}};
    Entry& entry = entries_[BalanceKey(row)];
    entry.opening += balance.opening;
    entry.movement += balance.movement;
    entry.stored.push_back({std::string(row.text(id)), balance});
}

// The entries keep their stored rows, so that `save` sees the difference and writes the zeros.
void MonthBalances::clearOpenings()
{
    for (auto& [key, entry] : entries_)
        entry.opening = {};
}

void MonthBalances::clearMovements()
{
    for (auto& [key, entry] : entries_)
        entry.movement = {};
}

// Keeps the first stored row. The entry's amounts already hold the sum, which `rewrite` then puts
// into that row.
void MonthBalances::mergeRepeatedRows()
{
    for (auto& [key, entry] : entries_)
        for (; entry.stored.size() > 1; entry.stored.pop_back())
            dropped_.push_back(entry.stored.back().id);
}

// Looks at the amounts alone, so a new key at 0 goes too, which `save` would otherwise insert.
void MonthBalances::dropEmptyRows()
{
    const auto isEmpty = [](const Entries::value_type& keyed) { return keyed.second == Balance(); };
    // The ids are noted before the erasure, which takes the stored rows with it.
    for (const auto& keyed : entries_)
        if (isEmpty(keyed))
            for (const StoredRow& row : keyed.second.stored)
                dropped_.push_back(row.id);
    entries_.eraseIf(isEmpty);
}

void MonthBalances::save(Context& context, std::span<const MonthBalances> months)
{
    BalanceWrites writes;
    for (const MonthBalances& balances : months) {
        for (const std::string& dropped : balances.dropped_)
            writes.drop(balances.period_, dropped);
        for (const auto& keyed : balances.entries_)
            writes.write(balances.period_, keyed);
    }
    writes.send(context);
}

} // namespace vorn
