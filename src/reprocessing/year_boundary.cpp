#include "reprocessing/year_boundary.h"

#include "conventions/carriers.h"
#include "dictionary/context.h"
#include "reprocessing/rebuild_methods.h"
#include "suite/identifiers.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace vorn {
namespace {

// Columns of a balance that are neither its key nor its amounts.
constexpr std::string_view descriptiveTexts[] = {
    "NIVEL", "DIVISION", "SUBDIVISION", "CONVENIO", "CPTCONVENIO", "LIBRO", "CDGCIA"};

// Month 13 counts as a part of December.
struct YearEnd : Balance {
    std::string rowId;  // of a row that has the key
    int lastMonth = 12; // with a row for the key
};

// As the chart has them: an account before those below it.
struct ByAccount {
    bool operator()(const BalanceKey& a, const BalanceKey& b) const
    {
        const auto order = a.account() <=> b.account();
        return order == 0 ? a < b : order < 0;
    }
};
using YearEnds = std::map<BalanceKey, YearEnd, ByAccount>;

YearEnds readYearEnds(Connection& db, const LedgerPeriod& period)
{
    YearEnds ends;
    for (const int month : {12, 13}) {
        const MonthBalances balances(db, period.inMonth(month));
        for (const auto& [key, balance] : balances.entries()) {
            YearEnd& end = ends[key];
            end.movement += balance.movement;
            if (month == 12)
                end.opening = balance.opening;
            if (end.rowId.empty())
                end.rowId = balance.stored.front().id;
            end.lastMonth = month;
        }
    }
    return ends;
}

// Adds rows like those of the year that ends, whose ids are given with the opening balance of each copy.
// The engine copies them where they stand, a few hundred to a statement, so that none is held here; one
// INSERT ... SELECT a row would make SQLite set several pages aside for each, in case it failed. CROSS JOIN
// keeps SQLite to finding each row by its id.
void copyRows(
    Context& context, const std::unordered_map<std::string, Amount>& openings, const LedgerPeriod& period)
{
    // The rows given are named column1 to column3, so these names can only be SAC's.
    const std::string copied = fmt::format("COMPANIA, {}, {}, CNSEMPZ",
        fmt::join(BalanceKey::columns(), ", "), fmt::join(descriptiveTexts, ", "));
    const std::string statement = fmt::format(
        "INSERT INTO SAC (SACCNS, {0}, ANO, MES, SALDOINICIAL) SELECT v.column3, {0}, ?, ?, v.column2 "
        "FROM ({{}}) v CROSS JOIN SAC "
        "WHERE SAC.COMPANIA = ? AND SAC.SACCNS = v.column1 AND SAC.ANO = ? AND SAC.MES IN ('12', '13')",
        copied);

    std::vector<const std::pair<const std::string, Amount>*> copies;
    copies.reserve(openings.size());
    for (const auto& opening : openings)
        copies.push_back(&opening);
    // In the order of their ids the engine finds them one after another.
    std::ranges::sort(copies, {}, [](const auto* copy) -> const std::string& { return copy->first; });
    const LedgerPeriod january = period.nextJanuary();
    // Each try numbers the copies afresh.
    retryWhileIdsClash([&] {
        const std::string stamp = newSiteId(context);
        context.db.executeOverRows(statement, {Type::text, Type::real, Type::text}, copies.size(),
            [&](std::size_t number) {
                const auto& [id, opening] = *copies[number];
                return Parameters{id, opening, fmt::format("{}+{}+{}", stamp, january.year, number + 1)};
            },
            {january.year, january.month}, {period.company, period.year});
    });
}

// The January after the period, with a row for every key that ends the year with a balance.
MonthBalances prepareJanuary(Context& context, const YearEnds& ends, const LedgerPeriod& period)
{
    MonthBalances january(context.db, period.nextJanuary());
    std::unordered_map<std::string, Amount> lacking;
    for (const auto& [key, end] : ends)
        if (end.closing() != Amount() && !january.entries().contains(key))
            lacking.emplace(end.rowId, end.closing());
    if (lacking.empty())
        return january;

    copyRows(context, lacking, period);
    return {context.db, january.period()};
}

void logBalance(Context& context, std::string_view heading, const LedgerPeriod& period, const BalanceKey& key,
    const Balance& balance)
{
    const auto plain = [](Amount amount) { return Value(amount).text(); };
    context.RRU.append(
        fmt::format(" {} {} {} CUENTA {} SALDO INICIAL {} SAC:DEBITOS {} SAC:CREDITOS {} LOC:SALFIN {}",
            heading, period.year, period.month, key.account(), plain(balance.opening),
            plain(balance.movement.debits), plain(balance.movement.credits), plain(balance.closing())));
}

} // namespace

void regroupJanuary(Context& context, const LedgerPeriod& january)
{
    MonthBalances balances(context.db, january);
    balances.mergeRepeatedRows();
    balances.save(context);

    std::vector<std::string> blanks{"CNSEMPZ = 0", "AJUSTEDEBITO = 0", "AJUSTECREDIT = 0"};
    for (std::string_view column : descriptiveTexts)
        blanks.push_back(fmt::format("{} = ''", column));
    WDUM(context).send(fmt::format("UPDATE SAC SET {} WHERE {} AND NOT ({})", fmt::join(blanks, ", "),
        january.condition("SAC"), fmt::join(blanks, " AND ")));
}

void openNextYear(Context& context, const RebuildScope& scope, RunProgress& progress)
{
    // A year that the company's periods do not reach gets no balances.
    if (!yearHasPeriods(context.db, scope.period.company, scope.period.nextJanuary().year))
        return;
    const YearEnds ends = readYearEnds(context.db, scope.period);
    MonthBalances january = prepareJanuary(context, ends, scope.period);

    january.clearOpenings();
    progress.begin(rebuildingText(scope.period), ends.size());
    for (const auto& [key, end] : ends) {
        progress.row();
        logBalance(context, "PERIODO", scope.period.inMonth(end.lastMonth), key, end);
        if (end.closing() == Amount())
            continue;
        january[key].opening = end.closing();
        logBalance(context, "PERIODO GRABA", january.period(), key, {.opening = end.closing()});
    }
    january.dropEmptyRows();
    january.save(context);

    BalanceWatcher unwatched;
    carryForward(context, std::move(january), scope.nextRebuilt, unwatched);
}

} // namespace vorn
