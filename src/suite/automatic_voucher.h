// What the vouchers that a run writes by itself have in common.
#pragma once

#include "dictionary/vouchers.h"
#include "suite/ledger_period.h"
#include "suite/voucher_totals.h"

namespace vorn {

// The document text of the type's next number for a voucher of that period. Blank, with the reason in the run
// log, when the company has no such type or the period takes no work (suite/period_guard.h). Throws SqlError.
std::string takeVoucherNumber(Context& context, std::string_view type, const LedgerPeriod& period);

// Whether the user's company has the account in its chart, as one that takes lines. When not, the run log
// says which and why.
bool takesLines(Context& context, std::string_view account);
// The same, answering why not for a message ("no existe", "no es de detalle"); empty when it does.
std::string whyNoLinesOn(Context& context, std::string_view account);

// A header of this user and moment, as yet without id, date or lines, in the buffer of MCP.
void startHeader(
    Context& context, const LedgerPeriod& period, std::string_view type, std::string_view number);

// Nobody keys in control totals for such a voucher, so they are its totals.
void setTotals(MCPRecord& header, const VoucherTotals& totals);

} // namespace vorn
