// A made-up year of one company, the same at every run: ten lines a voucher, 1,200 detail accounts five
// levels deep, 5,000 third parties, 50 cost centres, and 30,000 combinations of them from which the lines
// draw evenly.
#pragma once

#include "platform/sql/connection.h"

namespace vorn {

// With its totals and balances, worked out apart from the program's posting.
void fillLedger(Connection& db, int lines);

struct Combination {
    std::string account;
    std::string thirdParty;
    std::string costCentre;
};

Combination combination(int number);

// What searches find only by reading a month to its end: its last few vouchers are unbalanced, have this
// reference, and begin with an invoice's line on combination 0.
inline constexpr int soughtVouchers = 3;
inline constexpr const char* soughtReference = "ZZ-BUSCADA";

} // namespace vorn
