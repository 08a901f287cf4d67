/*
 * Counts the employees of a payroll period by group and splits an amount in proportion to the
 * counts. countEmployees() streams the MLQ rows sorted by employee, lets the first row of each
 * decide the group, and collects the groups in a sorted map. Its result feeds totalEmployees() and
 * shareByHeadCount(), which use nothing but their arguments. The order of the groups matters
 * there, because the last one absorbs the rounding.
 */
#include "autovouchers/head_count.h"

#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"
#include "platform/sql/connection.h"

#include <fmt/format.h>

#include <map>
#include <numeric>
#include <unordered_set>

namespace vorn {

std::vector<PayrollGroup> countEmployees(Connection& db, const LedgerPeriod& period,
    const std::vector<std::string>& columns, const std::function<void(std::string_view employee)>& reached)
{
    constexpr int firstDimension = 1;
    // Column 0 is the employee and 1 to 11 are the dimensions, so the grouping columns start at
    // 12. The SELECT list must keep this order.
    constexpr int firstOfKey = firstDimension + payrollDimensions.size();
    std::string keyColumns;
    for (const std::string& column : columns)
        keyColumns += ", " + column;
    // Sorting by the grouping columns and then CNSMLQ settles which row of an employee comes
    // first, and with it the group that counts the employee.
    const std::string statement = fmt::format(
        "SELECT EMPLEADO, {0}{1} FROM MLQ WHERE {2} AND EMPLEADO <> '' ORDER BY EMPLEADO{1}, CNSMLQ",
        fmt::join(payrollDimensions, ", "), keyColumns, period.condition("MLQ"));

    std::unordered_set<std::string> counted;
    // The separate values tell A1 with 23 from A12 with 3.
    std::map<std::pair<std::string, std::vector<std::string>>, PayrollGroup> byKey;
    db.stream(statement, {}, [&](const RowReader& row) {
        // Compared in upper case, so "ab1" and "AB1" are one employee.
        if (!counted.insert(upper(row.text(0))).second)
            return;
        reached(row.text(0));
        std::vector<std::string> values;
        for (int column = firstOfKey; column < row.columnCount(); ++column)
            values.push_back(row.value(column).text());
        const std::string key = join(values, "");
        PayrollGroup& group = byKey[{key, std::move(values)}];
        if (++group.employees > 1)
            return;
        group.key = key;
        for (int column = firstDimension; std::string & value : group.dimensions)
            value = row.text(column++);
    });

    std::vector<PayrollGroup> groups;
    groups.reserve(byKey.size());
    for (auto& [key, group] : byKey)
        groups.push_back(std::move(group));
    return groups;
}

std::int64_t totalEmployees(std::span<const PayrollGroup> groups)
{
    return std::transform_reduce(
        groups.begin(), groups.end(), std::int64_t(), std::plus(), std::mem_fn(&PayrollGroup::employees));
}

std::vector<Amount> shareByHeadCount(Amount balance, std::span<const PayrollGroup> groups)
{
    const Decimal total = totalEmployees(groups);
    std::vector<Amount> shares;
    Amount left = balance;
    for (const PayrollGroup& group : groups) {
        const Amount share = rounded(Decimal(balance) * group.employees, total, Decimal::Places::units);
        // A balance of 100 over three groups of one gives 33, 33 and 34. With 5 over eight groups
        // of one, each share of 0.625 rounds to 1, so the first five take everything and the
        // minimum holds the rest at 0.
        shares.push_back(&group == &groups.back() ? left : std::min(share, left));
        left -= shares.back();
    }
    return shares;
}

} // namespace vorn
