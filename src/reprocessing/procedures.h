// The exported procedures that rebuild what is derived from the lines.
#pragma once

#include "dictionary/context.h"

namespace vorn {

// Prints QCUEFALTA, and leaves it as it is. The working period must be one of the company's.
Response RptCueFalta(Context& context);
// Rebuilds the balances of the open periods, totals their vouchers, or both.
Response WinRecSAC(Context& context);
// The same window, which does nothing.
Response WinRecSACxxxx(Context& context);
// The older window, which posts every line again.
Response WinRecSACCOPY(Context& context);
// Totals the vouchers of one period.
Response WinSumMCP(Context& context);

} // namespace vorn
