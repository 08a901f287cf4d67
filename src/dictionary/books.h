// Making new books and filling them from files: the work of the suite's other modules, which own the chart
// of accounts, the periods and the like.
#pragma once

#include "platform/sql/connection.h"

namespace vorn {

// Both change nothing when they fail, and throw std::runtime_error with one line for the user.

// The empty tables, and one user who holds every right: ADMIN, or on a server the connected role.
void createBooks(Connection& db);

// Adds the rows of each TABLE.csv in the folder. A balance without SACCNS is given one. A detail account that
// is left without CUZ rows is made to feed itself and each account whose code begins its own. A line refuses
// the whole load when its voucher is neither in the folder nor in the books, when it does not repeat its
// voucher's ANO, MES, COMPROBANTE, DOCUMENTO and FECHACTABLE, when its MES is not 01 to 13, or its TIPO
// neither DB nor CR.
void loadBooks(Connection& db, const std::string& folder);

} // namespace vorn
