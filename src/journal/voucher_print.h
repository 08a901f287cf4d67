// Printing the voucher in the MCP buffer as a payment voucher, through a format library.
#pragma once

#include "conventions/procedure.h"

namespace vorn {

// `format` names a library in GLO:PATHDLL, which finds the voucher in QTX and its third party in GLO:STRING.
void printVoucher(Procedure& window, const std::string& format);

} // namespace vorn
