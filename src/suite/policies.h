// Resolving a posting policy into accounts and amounts.
#pragma once

#include "platform/runtime/amount.h"

#include <cstdint>
#include <string_view>

namespace vorn {

class Context;

// Answers the number of the policy's matrix for a movement of this transaction and value, or 0 when none
// applies, and leaves the matrix's rows in QCUED, each with its share in whole cents. Sides whose percentages
// are equal get equal amounts. Throws SqlError.
std::int64_t OVERCUMA(Context& context, std::string_view policy, std::string_view transaction, Amount value);

} // namespace vorn
