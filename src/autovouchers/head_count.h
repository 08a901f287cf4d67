// A period's employees, counted in groups that are alike in some dimensions, and their shares of a balance.
#pragma once

#include "platform/runtime/amount.h"
#include "suite/ledger_period.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace vorn {

// The dimensions that a group hands to its lines, which have columns of the same names in MLQ and in MCH.
inline constexpr std::array<std::string_view, 11> payrollDimensions{"CCOSTO", "UBICACION", "AREA", "DPTO",
    "GRUPO", "SUBGRUPO", "PRODUCTO", "SECCION", "SUCURSAL", "PROYECTO", "NIVEL"};

struct PayrollGroup {
    std::string key; // its values of the grouping columns, joined
    std::int64_t employees = 0;
    std::array<std::string, payrollDimensions.size()> dimensions; // of its first payroll row

    const std::string& costCentre() const { return dimensions.front(); }
};

// In the order of their keys. An employee counts once, in the first group that the columns sort it into. The
// columns must be MLQ's own. Throws SqlError.
std::vector<PayrollGroup> countEmployees(Connection& db, const LedgerPeriod& period,
    const std::vector<std::string>& columns, const std::function<void(std::string_view employee)>& reached);

std::int64_t totalEmployees(std::span<const PayrollGroup> groups);

// Of a positive balance, in whole units. The last group takes what rounding leaves, so that the shares add up
// to the balance; none takes more than is left, so that none is negative.
std::vector<Amount> shareByHeadCount(Amount balance, std::span<const PayrollGroup> groups);

} // namespace vorn
