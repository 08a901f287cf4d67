// Checks what must always hold of the books, with arithmetic and rules of its own.
#pragma once

#include <string>
#include <vector>

namespace vorn {

class Connection;

// One sentence for each fault in any company: a voucher whose totals or count are not those of its lines, a
// balance that is not what the lines feed it, a month of an account or of a bank account that does not open
// as the one before closed (month 13 opens at 0), a balance in a year without periods, a number given twice.
std::vector<std::string> audit(Connection& db);

} // namespace vorn
