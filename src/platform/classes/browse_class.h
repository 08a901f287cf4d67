// A list of a table's rows: read a page at a time, sorted by tab, located by typing, updated through a form.
//
// Between inputs the current row stands in the table's buffer (which is clear while the list is empty), with
// its joined and derived fields. The list reads itself again whenever a range's variable or its filter has
// changed, so a list ranged on another's buffer follows that list's current row.
#pragma once

#include "platform/classes/list_box.h"
#include "platform/classes/view_manager.h"
#include "platform/classes/window_manager.h"

#include <deque>

namespace vorn {

struct BrowseColumn {
    std::string header;
    const Field& field;
    Picture picture;
    std::string group;
    std::function<CellStyle()> style; // asked with the row in the buffer
    Alignment cells = Alignment::byPicture;
    Alignment heading = Alignment::byPicture;
};

class BrowseClass : public ViewManager, public ListBox, private WindowComponent {
public:
    BrowseClass(WindowManager& window, FileManager& file);
    ~BrowseClass() override;

    // The list's controls, for the window's layout.

    Control list(std::string_view name, std::vector<BrowseColumn> columns);
    // A tab that puts the list in this order. The list opens in the order of its sheet's first tab.
    template <class... Children>
    Control sortTab(std::string title, const Key& key, Children&&... children)
    {
        return sorting(key, tab(std::move(title), std::forward<Children>(children)...));
    }
    // An entry, named after a column of the order, that moves the list to what is typed. Typing in the list
    // itself goes to the locator that is in sight.
    Control locator(const Field& field, std::string prompt, Picture picture);
    // The same with a search of the caller's own.
    Control locator(
        std::string_view name, std::string prompt, Picture picture, std::function<void(const Value&)> seek);
    // Completes the window with the current row. Shown only when the window was opened to select; the list
    // then starts at the key in the buffer, and leaves the buffer as it found it unless a row is chosen.
    Control selectButton(std::string_view name, std::string text = "&Seleccionar");
    // The same, but merely disabled in a window that was not opened to select.
    Control permanentSelectButton(std::string_view name, std::string text = "&Seleccionar");
    // The buttons for `onUpdate`. Insert, Enter, Delete, a double click and the popup menu press them.
    Control insertButton(std::string_view name, std::string text);
    Control changeButton(std::string_view name, std::string text);
    Control deleteButton(std::string_view name, std::string text);

    // How the list behaves.

    // Opens the form. For an insert the buffer is clear but for the ranges; otherwise it has the row, freshly
    // read.
    void onUpdate(std::function<Response(Request)> update) { update_ = std::move(update); }
    // Works out fields that follow from a row, each time one is put into the buffer.
    void onRow(Action derive) { derive_ = std::move(derive); }
    // Without a locator entry, a character typed in the list steps to the next row whose `field` begins with
    // it.
    void stepLocator(const Field& field) { stepField_ = &field; }
    // Holds all the rows in memory instead of a few pages.
    void loadWholeFile() { fileLoaded_ = true; }

    // What can be done with it.

    // Reads the rows again, staying on the current one.
    void resetFromFile();
    // The same, but only once the lists that this one follows have settled.
    void markStale() { stale_ = true; }
    // Reads the rows again, and goes to the one in the buffer or the nearest after it.
    void resetFromBuffer();
    // Reads the current row again, and no other unless it has moved or left.
    void refreshCurrent();
    // Goes to the first row whose `field`, a column of the order, is at or after this value.
    void seek(const Field& field, const Value& sought);

    bool takeKey(const Keystroke& key, int rowsInSight) override;
    void takeMouse(const Input& input) override;

private:
    struct Locator {
        std::string name;
        std::function<void(const Value&)> seek;
    };

    void reset(bool force) override;
    void kill() override;
    void moveBy(int rows) override;
    void moveToEnd(bool last) override;

    Control sorting(const Key& key, Control tab);
    Control updateButton(std::string_view name, std::string text, Role role, Request request);
    Control* buttonFor(Role role) const;
    bool press(Role role);
    void ask(Request request);
    void showPopup();
    void locateTyped(const Keystroke& key);
    void stepTo(const std::string& character);

    // The rows in memory.
    std::size_t pageSize() const;
    std::shared_ptr<const ListRow> shown(const Row& row);
    void loadRow(const Row& row);
    void loadCurrent();
    void clearRows();
    void showFrom(std::vector<Row> rowsOnwards, bool fromTheTop);
    void showAround(const Row& position);
    void extend(Direction direction);

    WindowManager& window_;
    std::vector<BrowseColumn> columns_;
    std::string name_;
    std::vector<Locator> locators_;
    std::vector<std::pair<Role, std::string>> buttons_;
    const Field* stepField_ = nullptr;
    std::function<Response(Request)> update_;
    Action derive_;
    bool fileLoaded_ = false;
    bool stale_ = false;

    std::deque<Row> rows_;
    // What the rows in memory were read under; nothing before the first reading.
    std::optional<std::pair<Row, std::string>> readUnder_;
    std::optional<Row> callersRow_;
    std::string typedInList_;
};

} // namespace vorn
