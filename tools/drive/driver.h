// Works a procedure's real widgets with key and mouse events, and reads what they show.
#pragma once

#include "drive/sight.h"

#include <memory>
#include <stdexcept>

class QWidget;

namespace vorn {

class ListView;
class WindowStack;

// A user could not have done that.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes the QApplication unless there is one: offscreen, unless QT_QPA_PLATFORM says otherwise.
void needQtApplication();

// Every action returns when the procedure waits for the user again, or has ended. Names are taken in any
// case.
class Driver {
public:
    explicit Driver(std::shared_ptr<WindowStack> procedure);

    bool finished() const;

    void type(const std::string& name, const std::string& text);
    // The same through the clipboard, which also carries characters that no key types.
    void paste(const std::string& name, const std::string& text);
    void press(const std::string& name);
    // The popup menu is ?POPUP.
    void choose(const std::string& name, const std::string& item);
    // Rows count from 1, from the very first of a long list.
    void clickRow(const std::string& list, int row);
    void doubleClickRow(const std::string& list, int row);
    void rightClickRow(const std::string& list, int row);
    // Such as Enter, Alt+F10, Ctrl+' or a.
    void key(const std::string& chord);
    // Types without waiting for the procedure in between; a chord goes in braces: "1105{Tab}25{Enter}".
    void keys(const std::string& typing);
    void closeWindow();
    void shot(const std::string& file) const;

    // Of the top window, also while a message is up. Empty when there is none.
    WindowSight window() const;
    Texts controlNames() const;
    Texts listNames() const;
    ControlSight control(const std::string& name) const;
    // The first `limit` of the rows that the list has at hand.
    ListSight list(const std::string& name, int limit) const;
    // Scrolls through all of it.
    ListSight wholeList(const std::string& name);
    CellSight cell(const std::string& list, int row, int column);
    std::optional<MessageSight> message() const;

private:
    void settle();
    QWidget& top() const;
    QWidget& find(const std::string& name) const;
    ListView& findList(const std::string& name) const;
    // The control, with its tab brought to the front.
    QWidget& reach(const std::string& name);
    void selectAllOf(QWidget& control);
    void bringTabsToFront(QWidget& control);
    void clickTab(QWidget& sheet, int index);
    void unfoldAndChoose(QWidget& dropList, int index);
    void click(QWidget& widget);
    void requireInFront(const QWidget& control) const;
    bool scrollOn(ListView& list, bool down);
    int scrollToRow(ListView& list, int row);

    std::shared_ptr<WindowStack> procedure_;
};

} // namespace vorn
