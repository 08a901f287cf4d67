// Giving voucher numbers.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

class Context;

// The next number of the voucher type in the numbering period (yyyy or yyyymm): its prefix, if it has one,
// and six digits. Nothing for a type that the user's company does not have. The number is recorded as a part
// of the caller's transaction, so rolling that back gives it back. Throws SqlError.
std::string OGENCBT(Context& context, std::string_view voucherType, std::string_view numberingPeriod);

} // namespace vorn
