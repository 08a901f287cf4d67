// A declared window while it is open: its controls, where the focus is, and how all that is to be drawn.
#pragma once

#include "platform/classes/control.h"

namespace vorn {

class TranslatorClass;

class WindowModel {
public:
    WindowModel(Control root, const TranslatorClass& translator);
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    // In the order declared, which is the tab order; the first is the window itself.
    const std::vector<Control*>& controls() const { return controls_; }
    Control& byId(int id) const { return *controls_.at(id - 1); }
    // Names match in any case. Null when there is no such control.
    Control* find(std::string_view name) const;
    Control* find(const std::function<bool(const Control&)>& wanted) const;

    Control* focus() const { return focus_; }
    // Brings the tabs that the control stands on to the front.
    void setFocus(Control& control);
    // To the next tab stop, or with -1 the one before.
    void moveFocus(int step);
    // Moves the focus on when it is nowhere yet, or on a control that can no longer have it.
    void settleFocus();

    // Runs the tab's actions when it was not in front.
    void bringToFront(Control& tab);
    // The sheet whose tabs Ctrl+PageDown turns: the focus's own, else the first with several.
    Control* nearestSheet() const;
    // The controls in sight whose captions mark this letter, starting after the focus.
    std::vector<Control*> byAccelerator(std::string_view letter) const;

    // `typed` is text that stands in an entry in place of its value.
    ControlState state(const std::optional<Input::Edit>& typed) const;

private:
    Control root_;
    std::vector<Control*> controls_;
    Control* focus_ = nullptr;
};

} // namespace vorn
