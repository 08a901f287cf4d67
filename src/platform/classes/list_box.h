// What every list in a window has: columns, the rows in memory, and a current row that keys and clicks move.
#pragma once

#include "platform/classes/control.h"

namespace vorn {

class ListBox {
public:
    ListBox();
    ListBox(const ListBox&) = delete;
    ListBox& operator=(const ListBox&) = delete;
    virtual ~ListBox();

    const ListState& state() const { return state_; }
    bool empty() const { return state_.rows->empty(); }
    // Counted from 0 among the rows in memory; -1 when the list is empty.
    int current() const { return state_.current; }

    // Answers whether the key meant anything to the list.
    virtual bool takeKey(const Keystroke& key, int rowsInSight);
    // A click, a double click, the popup menu or scrolling past the rows in memory.
    virtual void takeMouse(const Input& input);

protected:
    Control declare(std::string_view name, std::vector<ListColumn> columns);
    void setRows(ListRows rows);
    // Stops at the first and the last row.
    virtual void moveBy(int rows);
    virtual void moveToEnd(bool last);
    void setCurrent(int index);

    ListState state_;
};

// A list of rows that the procedure keeps itself.
class QueueList : public ListBox {
public:
    Control list(std::string_view name, std::vector<ListColumn> columns)
    {
        return declare(name, std::move(columns));
    }

    // The current row keeps its position.
    void fill(std::vector<ListRow> rows);
    using ListBox::setCurrent;

    // Makes the rows markable. A click or the space bar asks the owner to flip a row's mark and fill the list
    // again.
    void onMark(std::function<void(int row)> flip);
    // Enter or a double click on the current row.
    void onChoose(Action choose) { choose_ = std::move(choose); }

    bool takeKey(const Keystroke& key, int rowsInSight) override;
    void takeMouse(const Input& input) override;

private:
    std::function<void(int)> flip_;
    Action choose_;
};

} // namespace vorn
