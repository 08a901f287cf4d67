// Removing an automatic voucher so that it can be made again.
#pragma once

#include "conventions/procedure.h"

namespace vorn {

// Asks whether the voucher that is already there may go.
bool confirmRemoval(Procedure& window);

// Deletes a voucher of the user's company with all its lines, each of which leaves the balances of its own
// period. Needs the caller's transaction, and shows its progress in GLO:TREG. Throws SqlError.
void removeVoucher(Procedure& window, const std::string& MCPCNS);

} // namespace vorn
