// The calendar behind every date button.
#pragma once

#include "platform/classes/runtime_context.h"

namespace vorn {

// The day picked, or `date` itself when the user cancels.
Date O_CALENDAR(RuntimeContext& context, Date date);

} // namespace vorn
