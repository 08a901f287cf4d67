// The exported procedures that write vouchers by themselves, and those that look at what they wrote.
#pragma once

#include "dictionary/context.h"

namespace vorn {

// Shows which automatic voucher was made last.
Response WinContableAcept(Context& context);

} // namespace vorn
