// The exported procedures that write vouchers by themselves, and those that look at what they wrote.
#pragma once

#include "autovouchers/distribution_parameters.h"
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

// Distributing an account's balance: the window, the run by payroll concept and the run by process. With the
// mode "C" the voucher takes its type from the concept's accounts instead of DTO; `debug` traces into the
// log.
Response WinDistribuir(Context& context);
Response RptMCHMLQ(Context& context, const DTORecord& DTO, std::string_view voucherTypeMode, bool debug);
Response RptMCHPDR(Context& context, const DTORecord& DTO);

} // namespace vorn
