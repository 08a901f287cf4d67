// The accounts that stand in for a payroll concept's own in some cost centres.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

class Context;

// What CPSRT puts in the account's place, which is nothing when there is to be no line. Without a rule, the
// account itself. Throws SqlError.
std::string O_VERCPSRT(
    Context& context, std::string_view payrollConcept, std::string_view account, std::string_view costCentre);

} // namespace vorn
