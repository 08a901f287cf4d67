// The layers that ask one question and go away: message box, stop box and popup menu.
#pragma once

#include "desktop/layer.h"
#include "platform/runtime/screen.h"

#include <functional>

namespace vorn {

// Their buttons are named OK, Yes, No and Cancel; those of the stop box Continue and Quit.
std::unique_ptr<Layer> messageBox(const Message& message, std::function<void(Button)> answer);
std::unique_ptr<Layer> stopBox(const std::string& text, std::function<void(bool goOn)> answer);
std::unique_ptr<Layer> popupMenu(
    const std::vector<PopupItem>& items, std::function<void(std::optional<int>)> answer);

} // namespace vorn
