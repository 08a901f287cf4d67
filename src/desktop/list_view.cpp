/*
 * Shows a list state as a table, keeps its place across updates and reports what the user does
 * with it. draw compares the new state with the one in ListModel, swaps it in, then restores the
 * scroll bar, reveals the current row and fits the columns. Clicks and scrolling change nothing in
 * the model: they are reported, and a new state arrives through draw. askedForMore_ tells draw
 * that new rows answer a scroll to the edge. CellPainter and GroupedHeader read the same state
 * through the view.
 */
#include "desktop/list_view.h"

#include "desktop/entry_view.h"
#include "desktop/look.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <QStyledItemDelegate>
#include <numeric>

namespace vorn {

// Formats a cell only when it is looked at.
class ListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    const ListState& list() const { return list_; }

    void show(const ListState& list, bool changed)
    {
        // The reset has to enclose the assignment, since the counts change with it. With the same
        // rows and columns it is left out, and the view keeps its layout.
        if (changed)
            beginResetModel();
        list_ = list;
        if (changed)
            endResetModel();
    }

    const CellStyle& styleOf(const QModelIndex& cell) const
    {
        // A row may have fewer styles than the list has columns; the rest are plain. It is static
        // because a reference to it leaves the function.
        static const CellStyle plain;
        const auto& styles = rowOf(cell).styles;
        return std::size_t(cell.column()) < styles.size() ? styles[cell.column()] : plain;
    }

    int rowCount(const QModelIndex& = {}) const override { return int(list_.rows->size()); }
    int columnCount(const QModelIndex& = {}) const override { return int(list_.columns.size()); }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        const Picture& picture = list_.columns[cell.column()].picture;
        switch (role) {
        case Qt::DisplayRole:
            return qt(picture.format(rowOf(cell).cells.at(cell.column())));
        case Qt::TextAlignmentRole:
            return int(alignmentFor(picture, list_.columns[cell.column()].cells));
        case Qt::ForegroundRole:
            return brush(styleOf(cell).text);
        case Qt::BackgroundRole:
            return brush(styleOf(cell).background);
        case Qt::DecorationRole:
            return styleOf(cell).icon.empty() ? QVariant() : iconNamed(styleOf(cell).icon);
        case Qt::AccessibleDescriptionRole:
            return qt(styleOf(cell).icon);
        case Qt::CheckStateRole:
            if (list_.markable && cell.column() == 0 &&
                styleOf(cell).icon.empty()) // else the icon is the mark
                return rowOf(cell).marked ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    }

    QVariant headerData(int column, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || column >= columnCount())
            return {};
        if (role == Qt::TextAlignmentRole)
            return int(alignmentFor(list_.columns[column].picture, list_.columns[column].heading));
        return role == Qt::DisplayRole ? qt(list_.columns[column].header) : QVariant();
    }

private:
    static QVariant brush(std::optional<Colour> colour)
    {
        return colour ? QBrush(QColor(*colour)) : QVariant();
    }
    const ListRow& rowOf(const QModelIndex& cell) const { return *(*list_.rows)[cell.row()]; }

    // Starts with empty rows, not a null pointer: rowCount reads through it as soon as the view
    // takes the model.
    ListState list_{.rows = std::make_shared<ListRows>()};
};

namespace {

constexpr int cellPadding = 18;
constexpr int iconRoom = 22;
constexpr QRgb unfocusedHighlight = 0xCFDFF2;

class CellPainter : public QStyledItemDelegate {
public:
    explicit CellPainter(ListView* list) : QStyledItemDelegate(list), list_(*list) {}

private:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& cell) const override
    {
        QStyledItemDelegate::initStyleOption(option, cell);
        option->state &= ~QStyle::State_HasFocus;
        // Qt's own selection is switched off, so the highlight follows the current row of the
        // state.
        option->state.setFlag(QStyle::State_Selected, cell.row() == list_.state().current);

        QPalette& palette = option->palette;
        // Asks the window for its focus widget, not the application, so the list keeps its strong
        // colour while its window is inactive.
        if (list_.window()->focusWidget() != &list_) {
            palette.setColor(QPalette::Highlight, unfocusedHighlight);
            palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
        }
        const CellStyle& style = static_cast<const ListModel*>(cell.model())->styleOf(cell);
        if (style.selectedText)
            palette.setColor(QPalette::HighlightedText, *style.selectedText);
        if (style.selectedBackground)
            palette.setColor(QPalette::Highlight, *style.selectedBackground);
    }

    const ListView& list_;
};

// Twice as tall when some columns share a header above their own.
class GroupedHeader : public QHeaderView {
public:
    explicit GroupedHeader(ListView* list) : QHeaderView(Qt::Horizontal, list), list_(*list)
    {
        // A group's label is centred over several sections, so a change to one of them moves the
        // parts drawn in the others.
        connect(this, &QHeaderView::sectionResized, [this] { viewport()->update(); });
    }

    QSize sizeHint() const override
    {
        const bool grouped = std::ranges::any_of(
            list_.state().columns, [](const ListColumn& column) { return !column.group.empty(); });
        return {0, (fontMetrics().height() + 12) * (grouped ? 2 : 1)};
    }

private:
    void paintSection(QPainter* painter, const QRect& area, int column) const override
    {
        const std::string& group = list_.state().columns[column].group;
        if (group.empty())
            return QHeaderView::paintSection(painter, area, column);

        QStyleOptionHeader above;
        initStyleOption(&above);
        // Each grouped section lays out the header of the entire group but clips it to its own
        // area, so the pieces join into one label across the columns.
        above.rect = spanOfGroup(column, area.height() / 2);
        above.text = qt(group);
        above.textAlignment = Qt::AlignCenter;
        painter->save();
        painter->setClipRect(area);
        style()->drawControl(QStyle::CE_Header, &above, painter, this);
        painter->restore();
        QHeaderView::paintSection(painter, area.adjusted(0, area.height() / 2, 0, 0), column);
    }

    QRect spanOfGroup(int column, int height) const
    {
        const auto& columns = list_.state().columns;
        int first = column;
        int last = column;
        // Only neighbours with the same group join: for groups A, B, B, A, column 2 spans 1 to 2
        // and column 3 stands alone.
        while (first > 0 && columns[first - 1].group == columns[column].group)
            --first;
        while (last + 1 < count() && columns[last + 1].group == columns[column].group)
            ++last;
        const int left = sectionViewportPosition(first);
        return {left, 0, sectionViewportPosition(last) + sectionSize(last) - left, height};
    }

    const ListView& list_;
};

// Of an amount, a name or a code: pictures leave room for far more than is usually there.
int usualLength(const Picture& picture)
{
    // An amount of 15 places counts as 13, a text of 40 as 20 and a code of 12 as 10.
    if (picture.decimals() > 0)
        return std::min(picture.width(), 13);
    return picture.width() >= 30 ? 20 : std::min(picture.width(), 10);
}

bool sameHeaders(const ListState& a, const ListState& b)
{
    return std::ranges::equal(a.columns, b.columns, {}, &ListColumn::header, &ListColumn::header);
}

std::vector<Value> cellsAt(const ListState& list, int row)
{
    return row >= 0 && row < std::ssize(*list.rows) ? (*list.rows)[row]->cells : std::vector<Value>();
}

} // namespace

ListView::ListView() : model_(new ListModel(this))
{
    // The header asks the view for its state, which is in model_, so the model has to exist first.
    setHorizontalHeader(new GroupedHeader(this));
    setItemDelegate(new CellPainter(this));
    setModel(model_);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setAutoScroll(false);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    // By item, the scroll bar's value is the number of the first row in sight. firstInSightOf,
    // fitColumns and revealCurrent count on that.
    setVerticalScrollMode(ScrollPerItem);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    // Sent for scroll actions, not for setValue, so the scrolling done by draw and revealCurrent
    // asks for no rows.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, [this] { askForMoreAtEdge(); });
    // Passing `this` as context is what lets the destructor cut this connection.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fitColumns(); });
    // setColumnWidth sends this signal too; a held button over the header tells the user's drag
    // from it.
    connect(horizontalHeader(), &QHeaderView::sectionResized, [this](int column) {
        if (QGuiApplication::mouseButtons() != Qt::NoButton && horizontalHeader()->underMouse())
            fits_.at(column).setByUser = true;
    });
}

// The base classes move the scroll bar as they go, when the members here are gone already.
ListView::~ListView()
{
    verticalScrollBar()->disconnect(this);
}

void ListView::draw(const ControlState& control)
{
    if (!control.list)
        return;
    const ListState& next = *control.list;
    const bool newColumns = !sameHeaders(state(), next);
    // Rows are compared by pointer: a new set counts as new rows even with equal values.
    const bool newRows = newColumns || next.rows != state().rows;
    // The sum is the row's place in the entire list. When 20 rows are added above, origin goes
    // from 100 to 80 and current from 5 to 25: still 105, so it has not moved. The cells catch
    // another record at the same place.
    const bool moved = next.origin + next.current != state().origin + state().current ||
        (newRows && cellsAt(next, next.current) != cellsAt(state(), state().current));
    // Taken before show, while the scroll bar and the state are still the old ones.
    const int first = firstInSightOf(next);

    model_->show(next, newRows);
    if (newColumns)
        fits_.clear();
    if (newRows) {
        // Gives the scroll bar its new range first; setValue would otherwise be cut to the old
        // one.
        updateGeometries();
        verticalScrollBar()->setValue(first);
    }
    // Rows that answer a scroll to the edge leave the view where the user took it, even with the
    // current row out of sight.
    if (moved && !askedForMore_)
        revealCurrent();
    if (newRows || moved) {
        askedForMore_ = false;
        fitColumns();
        viewport()->update();
    }
}

bool ListView::takeKey(QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Left:
        horizontalScrollBar()->triggerAction(QScrollBar::SliderSingleStepSub);
        return true;
    case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(QScrollBar::SliderSingleStepAdd);
        return true;
    case Qt::Key_Menu:
        reportRow(Input::Kind::popupOnRow, state().current);
        return true;
    default:
        return false;
    }
}

const ListState& ListView::state() const
{
    return model_->list();
}

int ListView::rowsInSight() const
{
    // Whole rows, and at least 1, so that the clamps built on it have ordered limits even in a
    // view without height.
    return std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize());
}

QSize ListView::sizeHint() const
{
    // Columns widen as longer values come into sight, above all in a list that opens empty.
    const int columns = horizontalHeader()->length();
    const int roomToGrow = columns / (model_->rowCount() == 0 ? 8 : 20);
    const int width = columns + roomToGrow + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {std::clamp(width, 420, largestWindow.width() - 2 * windowMargin),
        15 * verticalHeader()->defaultSectionSize()};
}

QSize ListView::minimumSizeHint() const
{
    return {200, 5 * verticalHeader()->defaultSectionSize()};
}

// Scrolling keeps the same rows in sight. A long list that is read again has other rows around the current
// one, which then keeps its place on the screen.
int ListView::firstInSightOf(const ListState& next) const
{
    const int first = verticalScrollBar()->value();
    // If row 50 is current, with row 45 on top, and comes back as row 20, the top becomes 15. A
    // current row out of sight counts as being at the nearer edge.
    if (!askedForMore_ && (state().moreAbove || next.moreAbove))
        return next.current - std::clamp(state().current - first, 0, rowsInSight() - 1);
    // With origin going from 100 to 80, old row 3 is now row 23 and stays on top.
    return int(first + state().origin - next.origin);
}

// Columns start narrow and widen for the rows that come into sight, until the user sets them.
void ListView::fitColumns()
{
    fits_.resize(model_->columnCount());
    const int rowsMeasured = std::max(rowsInSight() + 1, 40);
    const int first = verticalScrollBar()->value();
    const int end = std::min(first + rowsMeasured, model_->rowCount());
    const int widest = widthOfDigits(*this, 48);

    for (int column = 0; column < model_->columnCount(); ++column) {
        ColumnFit& fit = fits_[column];
        if (fit.setByUser)
            continue;
        // Starts from the width already reached, so scrolling never narrows a column.
        int width = fit.width > 0 ? fit.width : leastWidth(column);
        int least = std::max(fit.needed, headingWidth(column));
        for (int row = first; row < end; ++row) {
            const QModelIndex cell = model_->index(row, column);
            // Measured each time: of two texts, the one with fewer letters may well be the wider.
            const QString text = cell.data().toString();
            const bool adorned = (state().markable && column == 0) || !model_->styleOf(cell).icon.empty();
            const int needed = fontMetrics().horizontalAdvance(text) + cellPadding + (adorned ? iconRoom : 0);
            width = std::max(width, std::min(needed, widest));
            least = std::max(least, std::min(needed, widest));
        }
        fit.width = width;
        fit.needed = least;
    }
    shareRoom();
}

void ListView::shareRoom()
{
    const int room = viewport()->width();
    std::vector<int> widths;
    int total = 0;
    int spare = 0;
    for (int column = 0; column < std::ssize(fits_); ++column) {
        const ColumnFit& fit = fits_[column];
        widths.push_back(fit.setByUser ? columnWidth(column) : fit.width);
        total += widths.back();
        spare += fit.setByUser ? 0 : fit.width - fit.needed;
    }
    // Each gives up a share of the excess in proportion to its spare room; the first ones round it up.
    if (total > room && total - spare <= room) {
        // Example: room 300, widths 200 and 160, needed 150 and 130. The excess is 60 and the
        // spare 80, so the first gives 60*50/80+1 = 38 and the second the remaining 22, which
        // leaves 162 and 138. The condition implies a spare above 0, so the division below is
        // defined.
        int excess = total - room;
        for (int column = 0; column < std::ssize(fits_) && excess > 0; ++column) {
            const ColumnFit& fit = fits_[column];
            if (fit.setByUser)
                continue;
            const int ownSpare = fit.width - fit.needed;
            const int cut = std::min({ownSpare, excess, (total - room) * ownSpare / spare + 1});
            widths[column] -= cut;
            excess -= cut;
        }
    }
    // The last column takes the room that the others leave, but never less than its own width: past that, the
    // list scrolls sideways. Stretched, it would be cut to the room, and keep the cut width.
    if (isVisible()) {
        const bool fits = std::accumulate(widths.begin(), widths.end(), 0) <= room;
        if (horizontalHeader()->stretchLastSection() != fits) {
            horizontalHeader()->setStretchLastSection(fits);
            // No width is -1, so the loop below sets the last column again after the change of
            // stretching.
            if (!fits_.empty())
                fits_.back().shown = -1;
        }
    }
    bool resized = false;
    for (int column = 0; column < std::ssize(fits_); ++column) {
        ColumnFit& fit = fits_[column];
        // Compares with the width last set, not the actual one, which stretching may have
        // enlarged. Equal widths touch nothing, so repeated calls settle.
        if (!fit.setByUser && std::exchange(fit.shown, widths[column]) != widths[column]) {
            setColumnWidth(column, widths[column]);
            resized = true;
        }
    }
    // At once, so that the scroll bar is there in the same picture as the columns that call for it.
    if (resized && isVisible())
        updateGeometries();
}

int ListView::headingWidth(int column) const
{
    const ListColumn& declared = state().columns[column];
    // The count includes this column, so it is at least 1. A group text of 120 pixels over 3
    // columns asks 40 of each; an empty group asks nothing.
    const auto sharers = std::ranges::count(state().columns, declared.group, &ListColumn::group);
    return cellPadding +
        std::max(fontMetrics().horizontalAdvance(qt(declared.header)),
            fontMetrics().horizontalAdvance(qt(declared.group)) / int(sharers));
}

int ListView::leastWidth(int column) const
{
    const int characters = usualLength(state().columns[column].picture);
    return std::max(headingWidth(column), cellPadding + widthOfDigits(*this, characters));
}

void ListView::revealCurrent()
{
    const int current = state().current;
    // Until the view is shown its height is not final; showEvent calls this again.
    if (current < 0 || !isVisible())
        return;
    QScrollBar& bar = *verticalScrollBar();
    // Moves the least it can. With 10 rows in sight and row 25 current, a top of 3 becomes 16, 30
    // becomes 25, and 20 stays.
    bar.setValue(std::clamp(bar.value(), current - rowsInSight() + 1, current));
}

void ListView::askForMoreAtEdge()
{
    const QScrollBar& bar = *verticalScrollBar();
    // The signal comes before the bar's value changes, so the slider's position is what tells
    // where the scroll ends. If all rows fit, both ends coincide, and above wins when there is
    // more on both sides.
    const bool above = state().moreAbove && bar.sliderPosition() == bar.minimum();
    const bool below = state().moreBelow && bar.sliderPosition() == bar.maximum();
    if (!above && !below)
        return;
    report(
        {.kind = above ? Input::Kind::scrollAbove : Input::Kind::scrollBelow}, [this, seen = state().rows] {
            // Holds while the rows are still those that the user scrolled; `seen` shares their
            // ownership, so their address cannot be reused. The same answer sets the flag for the
            // next draw.
            askedForMore_ = state().rows == seen;
            return askedForMore_;
        });
}

void ListView::reportRow(Input::Kind kind, int row)
{
    // The index alone is not enough: after other rows have been loaded, the same number may be
    // another record, and then the predicate fails.
    report({.kind = kind, .index = row},
        [this, row, seen = cellsAt(state(), row)] { return cellsAt(state(), row) == seen; });
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    // Below the last row this is -1: a right click still reports it, another button reports the
    // focus alone.
    const int row = rowAt(event->position().toPoint().y());
    if (event->button() == Qt::RightButton)
        reportRow(Input::Kind::popupOnRow, row);
    else if (row >= 0)
        reportRow(Input::Kind::clickRow, row);
    else
        report({.kind = Input::Kind::focus});
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint().y());
    if (event->button() != Qt::LeftButton || row < 0)
        return;
    // The first click may have marked the row or loaded others, but it has made this one current.
    report(
        {.kind = Input::Kind::doubleClickRow, .index = row}, [this, row] { return state().current == row; });
}

void ListView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    if (isVisible())
        shareRoom();
}

void ListView::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    horizontalHeader()->setStretchLastSection(true); // not before the window has been measured
    // In this order: the scroll range, then the current row, and last the columns, which are
    // measured for the rows then in sight.
    updateGeometries();
    revealCurrent();
    fitColumns();
}

} // namespace vorn
