// The exported procedures of the journal and the ledger's settings.
#pragma once

#include "dictionary/context.h"

namespace vorn {

// The ledger parameters of the user's company.
Response BrwVCT(Context& context);
Response FrmVCT(Context& context);
// The company's periods, to open and close them or to pick one.
Response SlcCPCg(Context& context);
// The numbers given in the working period to the voucher type in GLO:COMPROBANTE, whose row is in the CBT
// buffer.
Response SlcCBTN(Context& context);

} // namespace vorn
