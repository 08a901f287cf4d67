// The widget that stands for one control. It draws the control's state and reports what the user does to it;
// it decides nothing, and never takes the focus by itself.
#pragma once

#include "platform/runtime/screen.h"

#include <functional>

class QKeyEvent;
class QWidget;

namespace vorn {

class ControlView {
public:
    using Condition = std::function<bool()>;
    using Reporter = std::function<void(Input, Condition)>;

    virtual ~ControlView() = default;

    virtual QWidget& widget() = 0;
    // What is particular to its kind: the window sees to the name, prompt and tip, and to hiding and
    // disabling.
    virtual void draw(const ControlState& state) = 0;
    // Called while it has the focus. False leaves the key to the procedure.
    virtual bool takeKey(QKeyEvent&) { return false; }

    void reportTo(Reporter reporter) { reporter_ = std::move(reporter); }

protected:
    // The window fills in `control` and `edit`. While the procedure is busy the input waits, and is dropped
    // unless the control can still be used, and `stillApplies`, when its turn comes.
    void report(Input input, Condition stillApplies = {})
    {
        reporter_(std::move(input), std::move(stillApplies));
    }

private:
    Reporter reporter_;
};

// The usual way to make one: a view that is its own widget.
template <class Widget>
class ViewOf : public Widget, public ControlView {
public:
    QWidget& widget() override { return *this; }
};

// The view of a control of any kind, without its children. Its widget's parent will own it.
ControlView* makeView(const ControlState& state);

// Frames a display that has no prompt of its own, as one that has.
void frameAsValue(ControlView& display);

} // namespace vorn
