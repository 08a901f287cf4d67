// Saving a line: the row, its posting to the balances and its voucher's totals, which stand or fall together.
#pragma once

#include "dictionary/context.h"
#include "dictionary/vouchers.h"

namespace vorn {

// Inserts or changes the line in the MCH buffer, or removes `MCHANTERIOR`, the line as it was read, and
// totals the voucher, in whole units when `roundsToUnits`. Needs the caller's transaction. Throws RowConflict
// when somebody else has changed the line or removed its voucher.
void saveLine(Context& context, Request request, const MCHRecord& MCHANTERIOR, bool roundsToUnits);

} // namespace vorn
