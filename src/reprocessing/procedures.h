// The exported procedures that rebuild what is derived from the lines.
#pragma once

#include "dictionary/context.h"

namespace vorn {

struct GCPVRecord;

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
// Rebuilds the bank balances of the open periods.
Response WinRecSBC(Context& context);

// Makes the news of the agreements that the user ticks.
Response WinGenNVNV(Context& context);
// Runs FN_GENNVNV for every agreement that has a billing period open.
Response WinGenNVNV_Copy(Context& context);
// Makes one agreement's news, without their third party. Appends its statements and errors to the run log.
void FN_GENNVNV(Context& context, std::string_view agreement = {}, std::string_view year = {},
    std::string_view month = {}, std::string_view period = {});
// Picks an open billing period into GCPV, starting at the one that is there.
Response WinCPVa(Context& context, GCPVRecord& GCPV);
// Selects an open row of the billing calendars, into the CPV buffer.
Response SlcCPVa(Context& context);

} // namespace vorn
