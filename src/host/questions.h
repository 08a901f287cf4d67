// What the host gets ready for a procedure that expects something from its caller. Each answers false when
// the user gives up.
#pragma once

#include "host/application.h"

namespace vorn {

// GLO:COMPROBANTE with its row in the CBT buffer, and the period in GLO:ANO and GLO:MES. A type that is
// already given goes with whatever period there is, for none means all of them.
bool askVoucherTypeAndPeriod(Context& context, Asking asking);
// The period in GLO:ANO and GLO:MES, for a procedure that can also start without one.
bool offerPeriod(Context& context, Asking asking);
// A voucher in the MCP buffer to which lines may be added.
bool askVoucher(Context& context, Asking asking);
// The company's row in the VCT buffer.
bool loadLedgerParameters(Context& context, Asking asking);

} // namespace vorn
