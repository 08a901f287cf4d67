/*
 * Operates Qt windows by sending them mouse and key events, and reads back what they show. An
 * action finds its control by name, uses `reach` to check that a user could get at it, sends the
 * events and then calls `settle`, which runs the event loop until the procedure waits again or has
 * finished. A step that cannot be done throws DriveError. Settling may run code that closes
 * windows, so a widget found before it may be gone after it.
 */
#include "drive/driver.h"

#include "desktop/list_view.h"
#include "desktop/look.h"
#include "desktop/window_stack.h"
#include "desktop/window_view.h"
#include "drive/widgets.h"
#include "platform/runtime/text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <fmt/format.h>

namespace vorn {
namespace {

void logUnlessOffscreenChatter(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        fmt::print(stderr, "{}\n", text.toStdString());
}

std::string nameOf(const QWidget& widget)
{
    return widget.objectName().toStdString();
}

template <class Widget>
Widget& as(QWidget& widget, std::string_view kind)
{
    if (auto* wanted = dynamic_cast<Widget*>(&widget))
        return *wanted;
    throw DriveError(fmt::format("{} is not {}", nameOf(widget), kind));
}

// Only ours: Qt names some parts of its own widgets too.
template <class Widget>
Texts namesOf(const QWidget* window)
{
    Texts names;
    // Without a window the list is empty, so the callers need no test of their own.
    for (const QWidget* widget : window ? window->findChildren<QWidget*>() : QWidgetList()) {
        if (dynamic_cast<const Widget*>(widget) && !widget->objectName().isEmpty())
            names.push_back(nameOf(*widget));
    }
    return names;
}

void sendKey(QWidget& window, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {})
{
    // Keys go to the focused widget as from a keyboard, or to the window itself when nothing has
    // the focus or the focused widget is disabled.
    QWidget* focused = window.focusWidget();
    QTest::sendKeyEvent(
        QTest::Press, focused && focused->isEnabled() ? focused : &window, Qt::Key(key), text, modifiers);
}

void sendText(QWidget& window, const QString& text)
{
    // Going by UCS-4 keeps a character outside the basic plane in one piece. Qt's key codes for
    // letters are those of the capitals, so "a" is sent as Key_A with the text "a".
    for (const char32_t character : text.toUcs4())
        sendKey(window, int(QChar::toUpper(character)), QString::fromUcs4(&character, 1));
}

void sendChord(QWidget& window, QString chord)
{
    // A single character is typed as it stands, which also keeps "+" from being read as the
    // separator of a chord.
    if (chord.size() == 1)
        return sendText(window, chord);
    if (chord == "Dead_Acute" || chord == "Dead_Tilde") // Qt has no names for these
        return sendKey(window, chord == "Dead_Acute" ? Qt::Key_Dead_Acute : Qt::Key_Dead_Tilde);
    for (const auto& [usual, qts] : {std::pair{"PageUp", "PgUp"}, {"PageDown", "PgDown"}, {"PgDn", "PgDown"}})
        chord.replace(usual, qts, Qt::CaseInsensitive);
    const QKeySequence sequence(chord, QKeySequence::PortableText);
    // Text with a comma can parse as several chords in a row, which is refused here like an
    // unknown name.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        throw DriveError(fmt::format("there is no key {}", chord.toStdString()));

    const Qt::Key key = sequence[0].key();
    const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
    // Qt reports Shift+Tab as a key of its own, Backtab, so the chord is translated.
    if (key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier))
        return sendKey(window, Qt::Key_Backtab, {}, modifiers);
    // Codes below Key_Escape are those of characters. They carry text unless a modifier other than
    // Shift is held: "Space" types a blank, "Ctrl+V" types nothing.
    const bool types = key < Qt::Key_Escape && !(modifiers & ~Qt::ShiftModifier);
    sendKey(window, key, types ? QString(QChar(key)) : QString(), modifiers);
}

QPoint pointIn(const ListView& list, int row)
{
    // The middle of the row, in coordinates of the viewport, which is the widget that gets the
    // click.
    return {list.viewport()->width() / 2, list.rowViewportPosition(row) + list.rowHeight(row) / 2};
}

std::optional<unsigned> colourOf(const QVariant& brush)
{
    // The mask drops the alpha byte, so opaque red is 0xff0000. An invalid variant means that the
    // cell sets no colour.
    return brush.isValid() ? std::optional(brush.value<QBrush>().color().rgb() & RGB_MASK) : std::nullopt;
}

} // namespace

// Can be called repeatedly: an existing application is kept. A platform chosen in the environment
// wins; otherwise the windows are drawn offscreen, so no display is needed.
void needQtApplication()
{
    if (qApp)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(logUnlessOffscreenChatter);
    static int count = 1;
    static char name[] = "vorn";
    // QApplication keeps references to the count and the arguments for as long as it lives, so
    // they have to be static.
    static char* arguments[] = {name, nullptr};
    // Never destroyed: Qt does not survive being taken down among other statics.
    new QApplication(count, arguments);
    QApplication::setQuitOnLastWindowClosed(false);
}

Driver::Driver(std::shared_ptr<WindowStack> procedure) : procedure_(std::move(procedure))
{
    // Runs the procedure up to its first wait, so that a new Driver already has a window to act
    // on, unless the procedure has ended.
    settle();
}

bool Driver::finished() const
{
    return procedure_->finished();
}

// Acting.

void Driver::type(const std::string& name, const std::string& text)
{
    QWidget& control = reach(name);
    if (qobject_cast<QComboBox*>(&control)) {
        choose(name, text);
    } else {
        selectAllOf(control);
        // The old content is selected at this point, so typing replaces it. An empty text would
        // type nothing, and Backspace is what clears the entry.
        text.empty() ? sendChord(top(), "Backspace") : sendText(top(), qt(text));
    }
    // Leaves the control, as a user would, so that whatever the procedure does on leaving it has
    // run before this returns.
    key("Tab");
}

void Driver::paste(const std::string& name, const std::string& text)
{
    selectAllOf(reach(name));
    QApplication::clipboard()->setText(qt(text));
    sendChord(top(), "Ctrl+V");
    key("Tab");
}

void Driver::press(const std::string& name)
{
    click(as<QAbstractButton>(reach(name), "a button or check box"));
}

void Driver::choose(const std::string& name, const std::string& item)
{
    QWidget& control = reach(name);
    const Texts choices = choicesOf(control);
    const auto found = std::ranges::find(choices, trim(item), trim);
    auto* dropList = qobject_cast<QComboBox*>(&control);
    // Blank entries can be chosen in a drop list only; in a menu or a tab sheet a blank match
    // counts as not offered.
    if (found == choices.end() || (found->empty() && !dropList))
        throw DriveError(fmt::format("{} does not offer \"{}\"", name, item));

    const int index = int(found - choices.begin());
    if (dropList) {
        unfoldAndChoose(control, index);
    } else if (auto* menu = qobject_cast<QMenu*>(&control)) {
        // Steps until the wanted action is the active one instead of counting key presses, since
        // Qt passes over separators on the way.
        while (menu->activeAction() != menu->actions()[index])
            sendKey(*menu, Qt::Key_Down);
        key("Enter");
    } else {
        clickTab(control, index);
    }
}

void Driver::clickRow(const std::string& name, int row)
{
    auto& list = as<ListView>(reach(name), "a list");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, pointIn(list, scrollToRow(list, row)));
    settle();
}

void Driver::doubleClickRow(const std::string& name, int row)
{
    auto& list = as<ListView>(reach(name), "a list");
    // The row is scrolled to once and its point used for both clicks, so they land on the same
    // spot.
    const QPoint point = pointIn(list, scrollToRow(list, row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, point);
    settle();
}

void Driver::rightClickRow(const std::string& name, int row)
{
    auto& list = as<ListView>(reach(name), "a list");
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, pointIn(list, scrollToRow(list, row)));
    settle();
}

void Driver::key(const std::string& chord)
{
    sendChord(top(), qt(chord));
    settle();
}

// Types text with chords in braces. "12{Tab}ok" splits at "}" into "12{Tab" and "ok"; in each
// piece, what precedes "{" is typed and what follows it is sent as a chord. All of it goes to the
// window that was on top at the start, and the procedure is waited for once, at the end.
void Driver::keys(const std::string& typing)
{
    QWidget& window = top();
    for (const QString& piece : qt(typing).split('}')) {
        sendText(window, piece.section('{', 0, 0));
        if (piece.contains('{'))
            sendChord(window, piece.section('{', 1));
    }
    settle();
}

void Driver::closeWindow()
{
    top().close();
    settle();
}

void Driver::shot(const std::string& file) const
{
    if (!top().grab().save(qt(file)))
        throw DriveError(fmt::format("cannot write {}", file));
}

// Looking.

WindowSight Driver::window() const
{
    const WindowView* window = procedure_->topWindow();
    if (!window)
        return {};
    const QWidget* focused = window->focusWidget();
    // The focus may be on a part inside a control, so this climbs to the nearest ControlView,
    // whose name is the one reported. Without one the name is empty.
    while (focused && !dynamic_cast<const ControlView*>(focused))
        focused = focused->parentWidget();
    return {window->procedure(), window->caption(), window->action(), focused ? nameOf(*focused) : "",
        window->width(), window->height(), cutTexts(*window)};
}

Texts Driver::controlNames() const
{
    Texts names = namesOf<ControlView>(procedure_->topWindow());
    for (const std::string& label : namesOf<QLabel>(procedure_->topWindow())) {
        if (label.ends_with(":PROMPT"))
            names.push_back(label);
    }
    if (const auto* menu = qobject_cast<QMenu*>(procedure_->top()))
        names.push_back(nameOf(*menu));
    return names;
}

Texts Driver::listNames() const
{
    return namesOf<ListView>(procedure_->topWindow());
}

ControlSight Driver::control(const std::string& name) const
{
    return sightOf(find(name));
}

// A long list whose first rows are not in memory is answered from its current row on.
ListSight Driver::list(const std::string& name, int limit) const
{
    const ListView& list = findList(name);
    // `current` in the answer counts from 1 within the rows returned. With rows above not in
    // memory, reading starts at the current row, which is then 1; otherwise a current index of 7
    // is reported as 8.
    const int first = list.state().moreAbove ? list.state().current : 0;
    ListSight sight{.columns = headersOf(list), .current = list.state().current - first + 1};
    for (int row = first; row < list.model()->rowCount() && row - first < limit; ++row)
        readRow(list, row, sight);
    return sight;
}

ListSight Driver::wholeList(const std::string& name)
{
    ListView& list = findList(name);
    // Taken as a position in the whole list, since the scrolling below changes which rows are in
    // memory and their indexes.
    const long current = list.state().origin + list.state().current;
    while (scrollOn(list, false)) {
    }
    const long first = list.state().origin;
    ListSight sight{.columns = headersOf(list), .current = int(current - first + 1)};
    do {
        // Pages may overlap, so this finds where the unread rows begin in the one at hand. With 40
        // rows read from position 0 and a page that starts at 25, reading goes on at index 15.
        const long unread = first + std::ssize(sight.rows) - list.state().origin;
        for (int row = int(unread); row < list.model()->rowCount(); ++row)
            readRow(list, row, sight);
    } while (scrollOn(list, true));
    return sight;
}

CellSight Driver::cell(const std::string& name, int row, int column)
{
    ListView& list = findList(name);
    // The row counts from 1 over the whole list, while the column is the model's index, from 0.
    const QModelIndex cell = list.model()->index(scrollToRow(list, row), column);
    const auto side = [](const QVariant& alignment) {
        return Qt::Alignment(alignment.toInt()) & Qt::AlignRight ? "right" : "left";
    };
    return {colourOf(cell.data(Qt::ForegroundRole)), colourOf(cell.data(Qt::BackgroundRole)),
        cell.data(Qt::AccessibleDescriptionRole).toString().toStdString(),
        side(cell.data(Qt::TextAlignmentRole)),
        side(list.model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole))};
}

std::optional<MessageSight> Driver::message() const
{
    const auto* box = qobject_cast<QMessageBox*>(procedure_->top());
    if (!box)
        return std::nullopt;
    MessageSight sight{
        box->text().toStdString(), box->windowTitle().toStdString(), {}, nameOf(*box->defaultButton())};
    // In an order of our own: Qt's follows the platform.
    for (const char* button : {"OK", "Yes", "No", "Cancel", "Continue", "Quit"}) {
        if (box->findChild<QAbstractButton*>(button))
            sight.buttons.push_back(button);
    }
    return sight;
}

// The steps.

void Driver::settle()
{
    // Sleeps between events instead of spinning. Testing for the end as well matters, because a
    // finished procedure never waits again.
    while (!procedure_->waiting() && !procedure_->finished())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

QWidget& Driver::top() const
{
    if (QWidget* top = procedure_->top())
        return *top;
    throw DriveError("no window is open");
}

QWidget& Driver::find(const std::string& name) const
{
    const auto isWanted = [wanted = qt(name)](const QWidget* widget) {
        // An empty name matches nothing; otherwise it would find the first unnamed widget.
        return !wanted.isEmpty() && widget->objectName().compare(wanted, Qt::CaseInsensitive) == 0;
    };
    // The topmost window is searched first, then the procedure's window under it, so that a
    // control behind a message is still found: it can be looked at, while `requireInFront` refuses
    // to act on it.
    for (QWidget* window : {&top(), static_cast<QWidget*>(procedure_->topWindow())}) {
        const QWidgetList widgets = window ? window->findChildren<QWidget*>() << window : QWidgetList();
        if (const auto found = std::ranges::find_if(widgets, isWanted); found != widgets.end())
            return **found;
    }
    throw DriveError(fmt::format("there is no {} in \"{}\"", name, top().windowTitle().toStdString()));
}

ListView& Driver::findList(const std::string& name) const
{
    return as<ListView>(find(name), "a list");
}

QWidget& Driver::reach(const std::string& name)
{
    QWidget& control = find(name);
    requireInFront(control);
    // Asks the sight and not Qt's `isVisible`, which is also false for a control on a tab at the
    // back. That case is allowed here and resolved by `bringTabsToFront`, once the control is
    // known to be enabled.
    if (!sightOf(control).visible)
        throw DriveError(fmt::format("{} is hidden", name));
    if (!control.isEnabled())
        throw DriveError(fmt::format("{} is disabled", name));
    bringTabsToFront(control);
    return control;
}

void Driver::requireInFront(const QWidget& control) const
{
    if (control.window() == &top())
        return;
    const auto box = message();
    throw DriveError(fmt::format(
        "{} is behind {}", nameOf(control), box ? "the message \"" + box->text + '"' : "another window"));
}

void Driver::selectAllOf(QWidget& control)
{
    // The click lets the procedure run, which may destroy the entry. QPointer then turns null, and
    // the name is copied beforehand for the error text.
    const QPointer<QWidget> entry = &as<QLineEdit>(control, "an entry");
    const std::string name = nameOf(control);
    click(control);
    if (!entry || top().focusWidget() != entry)
        throw DriveError(fmt::format("{} did not get the focus", name));
    sendChord(top(), "Ctrl+A");
}

void Driver::bringTabsToFront(QWidget& control)
{
    if (control.isVisible())
        return;
    const QPointer<QWidget> watched = &control;
    const std::string name = nameOf(control);
    QWidget* tab = &control;
    // Climbs to the outermost hidden ancestor, the page whose tab can be clicked now. Its parent
    // is the stack inside the QTabWidget, hence the two steps up below.
    while (!tab->parentWidget()->isVisible())
        tab = tab->parentWidget();
    if (auto* sheet = qobject_cast<QTabWidget*>(tab->parentWidget()->parentWidget()))
        clickTab(*sheet, sheet->indexOf(tab));
    // `watched` is tested first: while the control lives, so does the page that contains it, and
    // `tab` may be used.
    if (!watched || !tab->isVisible())
        throw DriveError(fmt::format("the tab of {} does not come to the front", name));
    requireInFront(control);
    // For nested sheets: the outer page is in front now, and the next round deals with the one
    // inside it. It ends when the control is visible.
    bringTabsToFront(control);
}

void Driver::clickTab(QWidget& sheet, int index)
{
    QTabBar* bar = static_cast<QTabWidget&>(sheet).tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    settle();
}

void Driver::unfoldAndChoose(QWidget& dropList, int index)
{
    QTest::mouseClick(&dropList, Qt::LeftButton);
    QAbstractItemView* items = static_cast<QComboBox&>(dropList).view();
    // Home gives a known start whatever was selected before, so index 3 is Home and three times
    // Down.
    QTest::keyPress(items, Qt::Key_Home);
    for (int step = 0; step < index; ++step)
        QTest::keyPress(items, Qt::Key_Down);
    QTest::keyPress(items, Qt::Key_Enter);
    settle();
}

// At the left, where a check box has its box and a spin has no arrows.
void Driver::click(QWidget& widget)
{
    constexpr int inset = 8;
    QTest::mouseClick(&widget, Qt::LeftButton, {}, {inset, widget.height() / 2});
    settle();
}

// False at the end of the list.
bool Driver::scrollOn(ListView& list, bool down)
{
    if (!(down ? list.state().moreBelow : list.state().moreAbove))
        return false;
    // Throws when the list cannot be got at, for instance behind a message, as a user could not
    // scroll it then either.
    reach(nameOf(list));
    const auto before = list.state().rows;
    list.verticalScrollBar()->triggerAction(down ? QScrollBar::SliderToMaximum : QScrollBar::SliderToMinimum);
    settle();
    // Comparing with the copied rows stops the callers' loops if a scroll brings nothing new, even
    // though the state still promises more rows.
    return list.state().rows != before;
}

// Answers its place among the rows at hand.
int Driver::scrollToRow(ListView& list, int row)
{
    // Goes to the very top first, since `row` counts from the first row of the list and not from
    // the first in memory.
    while (scrollOn(list, false)) {
    }
    const long wanted = list.state().origin + row - 1;
    while (wanted >= list.state().origin + list.model()->rowCount() && scrollOn(list, true)) {
    }
    // The origin is read again, as paging has moved it: row 45 of a list starting at 0 is position
    // 44, and with a page from 30 on it is index 14. A row of 0 gives -1 and is refused.
    const int index = int(wanted - list.state().origin);
    if (index < 0 || index >= list.model()->rowCount())
        throw DriveError(fmt::format("{} has no row {}", nameOf(list), row));
    // Aims at the leftmost column in view, so that the list does not jump sideways. `columnAt`
    // gives -1 when no column is there, hence the lower bound.
    list.scrollTo(list.model()->index(index, std::max(list.columnAt(0), 0)));
    return index;
}

} // namespace vorn
