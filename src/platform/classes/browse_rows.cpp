// Which of a list's rows are in memory, and when they are read again.
#include "platform/classes/browse_class.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vorn {
namespace {

constexpr std::size_t rowsPerPage = 60;
constexpr std::size_t mostRowsKept = 20 * rowsPerPage;
// A list to choose from often opens in its middle. With this many of the rows above, one of ordinary length
// is held from its first row, and its scroll bar tells the truth.
constexpr std::size_t rowsAboveAChoice = 10 * rowsPerPage;

} // namespace

void BrowseClass::reset(bool force)
{
    // Taken and cleared in one step, so a mark set by markStale() counts as force for a single
    // reset.
    force |= std::exchange(stale_, false);
    // The present ranges and filter are recorded before any reading. The resetFromFile() call
    // further down therefore finds them equal and reads, instead of calling back here.
    const auto readBefore = std::exchange(readUnder_, std::pair(rangeValues(), filter()));
    // Only the first reading of a window opened to select starts from the caller's row; later
    // resets take the branches below.
    if (!readBefore && callersRow_ && window_.request() == Request::select) {
        file().buffer().setValues(*callersRow_);
        primeRanges();
        resetFromBuffer();
    } else if (readBefore != readUnder_) {
        const bool sameRanges = readBefore && readBefore->first == readUnder_->first;
        if (!sameRanges)
            typedInList_.clear();
        // When only the filter changed, the list stays at its current row if that can still be
        // read. New ranges, an empty list or a row that is gone send it to the top.
        const auto kept = sameRanges && !empty() ? reread(rows_[current()]) : std::nullopt;
        kept ? showAround(*kept) : moveToEnd(false);
    } else if (force) {
        resetFromFile();
    }
    // Runs even when nothing was read again, so that the buffer holds the current row with its
    // derived fields after each reset.
    loadCurrent();
}

void BrowseClass::resetFromFile()
{
    if (readUnder_ != std::pair(rangeValues(), filter()))
        reset(false);
    else if (empty())
        moveToEnd(false);
    else
        showAround(Row(rows_[current()]));
}

void BrowseClass::resetFromBuffer()
{
    // Recorded here too, or the next reset() would take the ranges for changed and leave the row
    // just found.
    readUnder_ = {rangeValues(), filter()};
    showAround(file().buffer().values());
}

void BrowseClass::refreshCurrent()
{
    if (empty())
        return;
    const auto fresh = reread(rows_[current()]);
    // A row that is gone or has moved no longer fits its neighbours, so the rows are read again
    // around its new position, or its old one if it is gone. value_or() yields a copy, which
    // outlives the clearing of rows_.
    if (!fresh || !samePosition(*fresh, rows_[current()]))
        return showAround(fresh.value_or(rows_[current()]));
    ListRows rows = *state_.rows;
    rows[current()] = shown(*fresh);
    rows_[current()] = *fresh;
    setRows(std::move(rows));
}

void BrowseClass::moveBy(int rows)
{
    const auto beyond = [&] { return current() + rows < 0 || current() + rows >= std::ssize(rows_); };
    // Tested anew after each page, because extend() changes both current() and the number of rows.
    // From row 58 of 60, a move by 5 aims at 63, so one page is added below. A short page clears
    // the flag and ends the loop.
    while (beyond() && (rows < 0 ? state_.moreAbove : state_.moreBelow))
        extend(rows < 0 ? Direction::backwards : Direction::forwards);
    ListBox::moveBy(rows);
}

void BrowseClass::moveToEnd(bool last)
{
    // Emptied first, so that a reading that fails never leaves the rows of another range in sight.
    clearRows();
    loadCurrent();
    // For the last row nothing is read forwards: an empty vector makes showFrom() read backwards
    // from the end of the table.
    showFrom(last ? std::vector<Row>() : read(Direction::forwards, pageSize()), !last);
}

std::size_t BrowseClass::pageSize() const
{
    // No reading fills a page of this size, so with the whole file loaded both `more` flags stay
    // false and extend() does nothing.
    return fileLoaded_ ? std::numeric_limits<int>::max() : rowsPerPage;
}

std::shared_ptr<const ListRow> BrowseClass::shown(const Row& row)
{
    // Cells and styles are taken from the buffer, so the row must be loaded first. The buffer is
    // left on this row, and showFrom() puts the current one back when it is done.
    loadRow(row);
    auto listRow = std::make_shared<ListRow>();
    listRow->cells.reserve(columns_.size());
    for (const BrowseColumn& column : columns_) {
        if (column.style) {
            listRow->styles.resize(columns_.size());
            // The cell is added after its style, so the count of cells is still this column's
            // index: 2 for the third column.
            listRow->styles[listRow->cells.size()] = column.style();
        }
        listRow->cells.push_back(column.field.value());
    }
    return listRow;
}

void BrowseClass::loadRow(const Row& row)
{
    load(row);
    if (derive_)
        derive_();
}

void BrowseClass::loadCurrent()
{
    loadRow(empty() ? blankRow() : rows_[current()]);
}

void BrowseClass::clearRows()
{
    rows_.clear();
    setRows({});
    state_.origin = 0;
    state_.moreAbove = state_.moreBelow = false;
}

// The first of `rowsOnwards` becomes the current row; without any, the list's last does.
void BrowseClass::showFrom(std::vector<Row> rowsOnwards, bool fromTheTop)
{
    const std::size_t above =
        std::max(pageSize(), window_.request() == Request::select ? rowsAboveAChoice : 0);
    std::vector<Row> rowsBefore;
    if (!fromTheTop) {
        rowsBefore = rowsOnwards.empty() ? read(Direction::backwards, above)
                                         : read(Direction::backwards, above, rowsOnwards[0], Start::afterRow);
    }
    clearRows();
    // A full page is taken to mean that more may follow. If the table ends exactly there, the next
    // extend() gets an empty page and clears the flag.
    state_.moreAbove = rowsBefore.size() == above;
    state_.moreBelow = rowsOnwards.size() == pageSize();
    // Rows read backwards come nearest first; putting each at the front restores the list's order.
    std::ranges::move(rowsBefore, std::front_inserter(rows_));
    std::ranges::move(rowsOnwards, std::back_inserter(rows_));

    ListRows rows;
    for (const Row& row : rows_)
        rows.push_back(shown(row));
    setRows(std::move(rows));
    setCurrent(static_cast<int>(rowsBefore.size()));
    loadCurrent();
}

void BrowseClass::showAround(const Row& position)
{
    showFrom(read(Direction::forwards, pageSize(), position, Start::atRow), false);
}

// Adds a page at one end and, past the most that are kept, drops as much from the other.
void BrowseClass::extend(Direction direction)
{
    const bool below = direction == Direction::forwards;
    bool& more = below ? state_.moreBelow : state_.moreAbove;
    if (!more)
        return;
    const std::vector<Row> page =
        read(direction, pageSize(), below ? rows_.back() : rows_.front(), Start::afterRow);
    more = page.size() == pageSize();

    ListRows rows = *state_.rows;
    for (const Row& row : page) {
        rows.insert(below ? rows.end() : rows.begin(), shown(row));
        rows_.insert(below ? rows_.end() : rows_.begin(), row);
    }
    // With 1200 rows kept and a page of 60 added, the surplus is 60, dropped from the end opposite
    // the new page.
    const int surplus = std::max(static_cast<int>(rows.size()) - static_cast<int>(mostRowsKept), 0);
    if (surplus > 0) {
        const auto drop = [&](auto& all) {
            const auto first = below ? all.begin() : all.end() - surplus;
            all.erase(first, first + surplus);
        };
        drop(rows);
        drop(rows_);
        (below ? state_.moreAbove : state_.moreBelow) = true;
    }

    // How far the window of rows has slid: dropping 60 at the top moves row 1190 to 1130, while
    // adding 60 above moves row 3 to 63. The origin shifts the opposite way, so the same row stays
    // current.
    const int shift = below ? surplus : -static_cast<int>(page.size());
    const int wasCurrent = current();
    setRows(std::move(rows));
    state_.origin += shift;
    setCurrent(wasCurrent - shift);
}

} // namespace vorn
