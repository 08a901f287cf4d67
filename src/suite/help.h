// The help of a window: what its fields are for and which keys it answers.
#pragma once

#include "platform/classes/window_manager.h"

namespace vorn {

void O_TRAERTF(const WindowManager& window);

} // namespace vorn
