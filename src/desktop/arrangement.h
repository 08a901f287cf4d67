// Turns a tree of controls into nested layouts.
#pragma once

#include "desktop/control_view.h"

#include <map>

class QLabel;

namespace vorn {

struct PlacedControl {
    ControlView* view = nullptr;
    QLabel* prompt = nullptr;
};

// By id.
using PlacedControls = std::map<int, PlacedControl>;

// Makes the widgets of `root` and all below it, which `window` then owns.
PlacedControls arrange(const ControlState& root, QWidget& window);

// Whether it has a use for more height than it needs.
bool growsTaller(const ControlState& control);

} // namespace vorn
