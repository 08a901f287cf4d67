// The inventory module's selection lists. Each is a `pick`.
#pragma once

#include "dictionary/context.h"

namespace vorn::PABU1 {

Response SLCCAIA(Context& context); // the inventory periods of the warehouse in GLO:BODEGA

} // namespace vorn::PABU1
