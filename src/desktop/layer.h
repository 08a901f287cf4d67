// One level of a procedure's stack: a window, a message box or a popup menu.
#pragma once

class QKeyEvent;
class QWidget;

namespace vorn {

class Layer {
public:
    virtual ~Layer() = default;

    virtual QWidget& widget() = 0;
    // `below` is the window that it opens over, if any.
    virtual void open(QWidget* below) = 0;
    virtual void takeKey(QKeyEvent& key) = 0;
    // The user has clicked its close box.
    virtual void dismiss() = 0;

protected:
    // Not by making it a child, nor modal: windows close in any order, and Qt throws away the keys that reach
    // a window behind a modal one.
    void keepAbove(QWidget* below);
};

} // namespace vorn
