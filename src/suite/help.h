// The help of a window: what its fields are for and which keys it answers.
#pragma once

#include "platform/classes/window_manager.h"

namespace vorn {

void O_TRAERTF(const WindowManager& window);
// For a window that stands in for the procedure of this identity, such as a report's preview.
void O_TRAERTF(const WindowManager& window, const std::string& identity);

} // namespace vorn
