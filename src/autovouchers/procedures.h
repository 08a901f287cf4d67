// The exported procedures that write vouchers by themselves, and those that look at what they wrote.
#pragma once

#include "dictionary/context.h"

namespace vorn {

// Posts the inventory movements of the warehouse in GLO:BODEGA. The window sets the globals by which the
// report runs.
Response WinContInv(Context& context);
Response RptContable(Context& context);
// Finds a voucher posted that way; lists the warehouse's movements behind the one in the MCP buffer.
Response WinSlcContInv(Context& context);
Response SlcMVM(Context& context);
// The parameters of that warehouse's inflation adjustment, and the report that follows them.
Response WinAJiInv(Context& context);
Response RptInflacion(Context& context);

// Shows which automatic voucher was made last.
Response WinContableAcept(Context& context);

} // namespace vorn
