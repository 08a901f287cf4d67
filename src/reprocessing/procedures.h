// The exported procedures that rebuild what is derived from the lines.
#pragma once

#include "dictionary/context.h"

namespace vorn {

// Prints QCUEFALTA, and leaves it as it is. The working period must be one of the company's.
Response RptCueFalta(Context& context);

} // namespace vorn
