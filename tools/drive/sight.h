// What a user sees of a procedure, as plain values. Texts are as shown, without the & of accelerators.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorn {

using Texts = std::vector<std::string>;

// What a user does with a control.
enum class Use { none, type, press, choose, pickRow };

struct ControlSight {
    std::string text; // of a sheet, the tab in front
    bool enabled = false;
    bool visible = false;        // a control on a tab behind counts as visible
    std::optional<bool> checked; // of a check box
    Texts items;                 // of a drop list, sheet or popup menu: those that can be chosen
    Use use = Use::none;
    bool unfolded = false; // a drop list that shows its items
};

struct ListSight {
    Texts columns;
    std::vector<Texts> rows;
    int current = 0;         // counted from 1; 0 when there are no rows
    std::vector<int> marked; // likewise
};

struct CellSight {
    std::optional<unsigned> colour; // 0xRRGGBB, when it has one of its own
    std::optional<unsigned> background;
    std::string icon;
    std::string alignment;        // "left" or "right"
    std::string headingAlignment; // of its column's header
};

struct MessageSight {
    std::string text;
    std::string caption;
    Texts buttons; // by the names that `press` takes
    std::string defaultButton;
};

struct WindowSight {
    std::string procedure;
    std::string caption;
    std::string action;
    std::string focus;
    int width = 0;
    int height = 0;
    Texts cut; // shown only in part
};

} // namespace vorn
