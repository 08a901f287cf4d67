// Giving voucher numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

class Context;
struct CBTRecord;

// A number as the vouchers of this type hold it: the type's prefix, if it has one, and six digits.
std::string documentText(const CBTRecord& type, std::int64_t number);
std::string documentPrefix(const CBTRecord& type);

// The year, followed by the month for a type that is numbered by month.
std::string numberingPeriod(const CBTRecord& type, std::string_view year, std::string_view month);

// The document text of the type's next number in the numbering period (yyyy or yyyymm).
// Nothing for a type that the user's company does not have. The number is recorded as a part
// of the caller's transaction, so rolling that back gives it back. Throws SqlError.
std::string OGENCBT(Context& context, std::string_view voucherType, std::string_view period);

} // namespace vorn
