// Giving the voucher in the MCP buffer its number.
#pragma once

#include "dictionary/context.h"

namespace vorn {

// "Actualizar Documento": numbers the voucher if it balances and has no number yet, in a transaction of its
// own, and shows the run log with what went wrong or, when `withReport`, with the voucher.
void checkAndNumberVoucher(Context& context, bool withReport);

// Replaces its number by one of its present type, as a part of the caller's transaction. When it cannot, it
// writes why to the run log and throws SaveRefused.
void renumberVoucher(Context& context);

} // namespace vorn
