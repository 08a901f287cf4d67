// The exported procedures of the journal and the ledger's settings.
#pragma once

#include "dictionary/context.h"
#include "dictionary/vouchers.h"

namespace vorn {

// The journal of a period: its vouchers and their lines.
Response BrwMCP(Context& context);
// The same, only to read.
Response BrwMCPxxxx(Context& context);
// The vouchers of a period that do not balance, to correct them.
Response BrwMCPdesc(Context& context);

// A voucher's header, in the given period.
Response FrmMCP(Context& context, const std::string& year, const std::string& month);
// A line of the voucher in the MCP buffer. Saving it also posts it and totals the voucher, so callers do
// neither. A new line starts as a copy of `GRPMCH`, unless that belongs to no voucher.
Response FrmMCH(Context& context, const MCHRecord& GRPMCH);
// The same without agreement and causation period; a new line starts as a copy of the voucher's last.
Response FrmMCH_Copy(Context& context);
// Lets the user pick, into the MCP buffer, a voucher whose lines may be changed.
Response pickVoucherToEdit(Context& context);

// Gives one third party to all the movements of a cost centre.
Response WinActPRO(Context& context);

// The ledger parameters of the user's company.
Response BrwVCT(Context& context);
Response FrmVCT(Context& context);
// The company's periods, to open and close them or to pick one.
Response SlcCPCg(Context& context);
// The numbers given in the working period to the voucher type in GLO:COMPROBANTE, whose row is in the CBT
// buffer.
Response SlcCBTN(Context& context);

} // namespace vorn
