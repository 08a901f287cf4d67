/*
 * Reads Qt widgets and turns what they show into plain values, without changing the widgets.
 * sightOf puts together a control's text, state, choices and use from smaller helpers that tell
 * the kinds of widget apart by casts; headersOf and readRow do the like for a list's columns and
 * rows. cutTexts walks through a window and gathers the captions and values that don't fit. It
 * compares fonts with current sizes, so the window must have been laid out first.
 */
#include "drive/widgets.h"

#include "desktop/list_view.h"
#include "desktop/look.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QStyle>
#include <QTabWidget>

namespace vorn {
namespace {

std::string textOf(const QWidget& widget)
{
    if (const auto* entry = qobject_cast<const QLineEdit*>(&widget))
        return entry->text().toStdString();
    // Qt treats & as an accelerator mark only in a label with a buddy. In others it is shown as it
    // stands and must stay.
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->buddy() ? withoutAccelerator(label->text()) : label->text().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return withoutAccelerator(button->text());
    if (const auto* dropList = qobject_cast<const QComboBox*>(&widget))
        return dropList->currentText().toStdString();
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return withoutAccelerator(group->title());
    if (const auto* sheet = qobject_cast<const QTabWidget*>(&widget))
        return withoutAccelerator(sheet->tabText(sheet->currentIndex()));
    if (const auto* progress = qobject_cast<const QProgressBar*>(&widget))
        return progress->text().toStdString();
    if (const auto* calendar = qobject_cast<const QCalendarWidget*>(&widget))
        return calendar->selectedDate().toString("dd.MM.yyyy").toStdString();
    return {};
}

Use useOf(const QWidget& widget)
{
    if (qobject_cast<const QLineEdit*>(&widget))
        return Use::type;
    if (qobject_cast<const QAbstractButton*>(&widget))
        return Use::press;
    if (dynamic_cast<const ListView*>(&widget))
        return Use::pickRow;
    // Blank places count as choices here: a menu whose entries are all disabled still answers
    // choose, while an empty drop list answers none.
    return choicesOf(widget).empty() ? Use::none : Use::choose;
}

// A tab's caption and state are kept by its sheet, two widgets up.
std::optional<ControlSight> sightOfTab(const QWidget& widget)
{
    const auto* sheet =
        widget.parent() ? qobject_cast<const QTabWidget*>(widget.parent()->parent()) : nullptr;
    if (!sheet)
        return std::nullopt;
    const int index = sheet->indexOf(&widget);
    // Visibility comes from the tab, not from the page, because Qt hides the pages behind the
    // front one.
    return ControlSight{
        withoutAccelerator(sheet->tabText(index)), widget.isEnabled(), sheet->isTabVisible(index)};
}

// A window as wide as the screen allows may cut a value that is wider still.
bool atItsWidest(const QWidget& widget)
{
    return widget.window()->width() >= largestWindow.width();
}

bool showsWhole(const QLabel& label)
{
    // A wrapped label loses lines rather than width, so its height is compared with what the text
    // needs at the present width.
    if (label.wordWrap() && label.hasHeightForWidth())
        return label.height() >= label.heightForWidth(label.width());
    const QString shown =
        label.buddy() ? QString::fromStdString(withoutAccelerator(label.text())) : label.text();
    // With contents 100 wide, a margin of 2 and an indent of 4, the text has 100 - 4 - 4 = 92. A
    // negative indent counts as 0.
    const int room = label.contentsRect().width() - 2 * label.margin() - std::max(label.indent(), 0);
    return label.fontMetrics().horizontalAdvance(shown) <= room || atItsWidest(label);
}

// An entry that the user cannot scroll through by typing, and that was given less room than its picture asks.
bool showsWhole(const QLineEdit& entry)
{
    if (entry.isEnabled() && !entry.isReadOnly())
        return true;
    constexpr int cursorMargins = 4;
    const int room = entry.contentsRect().width() - entry.textMargins().left() - entry.textMargins().right();
    // Any one of the three is enough. In contents 80 wide without text margins, 76 remain; a text
    // of 90 still passes if the entry has the width of its size hint.
    return entry.fontMetrics().horizontalAdvance(entry.text()) <= room - cursorMargins ||
        entry.width() >= entry.sizeHint().width() || atItsWidest(entry);
}

// Too narrow for its header, or, in a window that could have grown, beyond the list's edge. The last column,
// which stretches to the edge, may run past it by its own width.
void addCutHeaders(const ListView& list, Texts& cut)
{
    const QHeaderView& header = *list.horizontalHeader();
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    // Columns may be shown in another order than the model's, so the last one is looked up by its
    // place on screen.
    const int last = header.logicalIndex(header.count() - 1);
    for (int column = 0; column < header.count(); ++column) {
        const QString text = list.model()->headerData(column, Qt::Horizontal).toString();
        const bool narrow =
            header.sectionSize(column) < header.fontMetrics().horizontalAdvance(text) + margins;
        // In a header 300 wide, a column at 250 that is 80 wide ends at 330 and is beyond. As the
        // last column it counts as ending at 250 and passes. Section positions don't depend on how
        // far the list is scrolled.
        const int end = header.sectionPosition(column) + (column == last ? 0 : header.sectionSize(column));
        const bool beyond = end > header.width() && !atItsWidest(list);
        if (!header.isSectionHidden(column) && (narrow || beyond))
            cut.push_back(text.toStdString());
    }
}

} // namespace

Texts cutTexts(const QWidget& window)
{
    Texts cut;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Leaves out the controls on tabs behind, and children that are windows of their own, such
        // as dialogs and popups. Visibility is taken relative to the window, so the window itself
        // needn't be on screen.
        if (!widget->isVisibleTo(&window) || widget->window() != &window)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (!label->text().isEmpty() && !showsWhole(*label))
                cut.push_back(textOf(*label));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            // A button's size hint covers its frame and icon as well as its text, so the width is
            // compared with the hint instead of the font.
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width() &&
                !atItsWidest(*button))
                cut.push_back(textOf(*button));
        } else if (const auto* entry = qobject_cast<const QLineEdit*>(widget)) {
            if (!showsWhole(*entry))
                cut.push_back(textOf(*entry));
        } else if (const auto* list = dynamic_cast<const ListView*>(widget)) {
            addCutHeaders(*list, cut);
        }
    }
    return cut;
}

std::string withoutAccelerator(QString caption)
{
    // Searching on from mark + 1 skips the character that moved into the gap, so a doubled &&
    // leaves one &: "&Save" becomes "Save" and "A && B" becomes "A & B".
    for (qsizetype mark = caption.indexOf('&'); mark >= 0; mark = caption.indexOf('&', mark + 1))
        caption.remove(mark, 1);
    return caption.toStdString();
}

// Tabs and menu entries that can't be chosen stay as empty texts, so that a position in the result
// equals the index of the tab or action. Dropping them here would shift all that follow.
Texts choicesOf(const QWidget& widget)
{
    Texts choices;
    if (const auto* dropList = qobject_cast<const QComboBox*>(&widget)) {
        for (int index = 0; index < dropList->count(); ++index)
            choices.push_back(dropList->itemText(index).toStdString());
    } else if (const auto* sheet = qobject_cast<const QTabWidget*>(&widget)) {
        for (int index = 0; index < sheet->count(); ++index) {
            const bool offered = sheet->isTabEnabled(index) && sheet->isTabVisible(index);
            choices.push_back(offered ? withoutAccelerator(sheet->tabText(index)) : "");
        }
    } else if (qobject_cast<const QMenu*>(&widget)) {
        for (const QAction* entry : widget.actions())
            choices.push_back(entry->isEnabled() ? withoutAccelerator(entry->text()) : "");
    }
    return choices;
}

ControlSight sightOf(const QWidget& widget)
{
    // Must come first: as a plain widget, a page would lose its tab's caption and count as hidden
    // while it is behind.
    if (const auto tab = sightOfTab(widget))
        return *tab;
    // isHidden looks at the widget's own flag and not at its parents, so a control on a tab behind
    // counts as visible. The values follow the order of ControlSight's members.
    ControlSight sight{
        textOf(widget), widget.isEnabled(), !widget.isHidden(), {}, choicesOf(widget), useOf(widget)};
    // Only the reader's copy loses the empty places, so positions in items needn't match the
    // widget's indexes.
    std::erase(sight.items, "");
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget); button && button->isCheckable())
        sight.checked = button->isChecked();
    if (const auto* dropList = qobject_cast<const QComboBox*>(&widget))
        sight.unfolded = dropList->view()->isVisible();
    return sight;
}

// Takes the columns in the model's order, hidden ones included, as readRow does, so headers and
// cells line up.
Texts headersOf(const ListView& list)
{
    Texts headers;
    for (int column = 0; column < list.model()->columnCount(); ++column)
        headers.push_back(list.model()->headerData(column, Qt::Horizontal).toString().toStdString());
    return headers;
}

void readRow(const ListView& list, int row, ListSight& sight)
{
    const QAbstractItemModel& model = *list.model();
    Texts& cells = sight.rows.emplace_back();
    for (int column = 0; column < model.columnCount(); ++column)
        cells.push_back(model.index(row, column).data().toString().toStdString());
    // Marks count from 1 among the rows read into this sight, not in the model: if model row 7 is
    // read first, its mark is 1. The row must therefore be appended before this. A model without
    // check states yields 0, which is unchecked.
    if (model.index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
        sight.marked.push_back(int(sight.rows.size()));
}

} // namespace vorn
