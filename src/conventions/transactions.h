// The transaction of a run. That of a single save is `beginSave`.
#pragma once

#include "suite/saving.h"

namespace vorn {

class Context;

using TableNames = std::vector<std::string_view>;

// Those that a run writes when it makes a voucher.
inline const TableNames voucherTables{"MCP", "MCH", "SAC", "CBT", "CBTN"};

// Waits a second for the company's books, and for any other program that holds one of the tables. When they
// stay in use it tells the user and answers null, and the run must stop there.
std::unique_ptr<Transaction> LOGOUT(Context& context, const TableNames& tables = voucherTables);

} // namespace vorn
