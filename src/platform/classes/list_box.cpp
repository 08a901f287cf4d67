/*
 * Keeps a list's rows and its current row, and moves that row in answer to keys and clicks. Every
 * move ends in setCurrent, which holds the position within the rows. QueueList adds marking and
 * choosing, and passes on the keys it has no use for.
 */
#include "platform/classes/list_box.h"

#include <algorithm>

namespace vorn {

ListBox::ListBox()
{
    // Puts an empty list in place of the null pointer, since empty and setCurrent dereference the
    // rows.
    setRows({});
}

ListBox::~ListBox() = default;

bool ListBox::takeKey(const Keystroke& key, int rowsInSight)
{
    using enum Keystroke::Code;
    // A page keeps one row in common with the last, so 10 rows in sight move by 9, and the move is
    // at least one row.
    const int page = std::max(rowsInSight - 1, 1);
    switch (key.code) {
    case up:
    case down:
        moveBy(key.code == up ? -1 : 1);
        return true;
    case pageUp:
    case pageDown:
        moveBy(key.code == pageUp ? -page : page);
        return true;
    case home:
    case end:
        moveToEnd(key.code == end);
        return true;
    default:
        return false;
    }
}

void ListBox::takeMouse(const Input& input)
{
    const bool onRow = input.kind == Input::Kind::clickRow || input.kind == Input::Kind::popupOnRow;
    if (onRow && input.index >= 0)
        setCurrent(input.index);
}

Control ListBox::declare(std::string_view name, std::vector<ListColumn> columns)
{
    state_.columns = std::move(columns);
    Control control(ControlKind::list);
    // The control points back at this object, which must therefore outlive it.
    control->list = this;
    return std::move(control).named(name).stretch(1);
}

void ListBox::setRows(ListRows rows)
{
    state_.rows = std::make_shared<const ListRows>(std::move(rows));
    // Fits the old position to the new rows: position 4 becomes 2 when three rows remain, and -1
    // becomes 0 when an empty list is filled.
    setCurrent(state_.current);
}

void ListBox::moveBy(int rows)
{
    setCurrent(state_.current + rows);
}

void ListBox::moveToEnd(bool last)
{
    // The size is one past the last row; setCurrent brings it back.
    setCurrent(last ? static_cast<int>(state_.rows->size()) : 0);
}

void ListBox::setCurrent(int index)
{
    // The upper limit is applied last, so that an empty list gives -1 and not 0.
    state_.current = std::min(std::max(index, 0), static_cast<int>(state_.rows->size()) - 1);
}

void QueueList::fill(std::vector<ListRow> rows)
{
    ListRows shared;
    for (ListRow& row : rows)
        shared.push_back(std::make_shared<const ListRow>(std::move(row)));
    setRows(std::move(shared));
}

void QueueList::onMark(std::function<void(int)> flip)
{
    flip_ = std::move(flip);
    state_.markable = true;
}

bool QueueList::takeKey(const Keystroke& key, int rowsInSight)
{
    if (flip_ && !empty() && key.character == " ")
        flip_(current());
    else if (choose_ && !empty() && key.code == Keystroke::Code::enter)
        choose_();
    else
        return ListBox::takeKey(key, rowsInSight);
    return true;
}

void QueueList::takeMouse(const Input& input)
{
    // Comes first so that current() is already the clicked row when it is flipped or chosen.
    ListBox::takeMouse(input);
    if (flip_ && !empty() && input.kind == Input::Kind::clickRow)
        flip_(current());
    else if (choose_ && !empty() && input.kind == Input::Kind::doubleClickRow)
        choose_();
}

} // namespace vorn
