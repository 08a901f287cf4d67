/*
 * Supplies the widget behind each kind of control. `makeView` picks the class by kind, `draw`
 * carries the control's state into the widget, and what the user does goes out through `report`.
 * Tabs and check boxes do not change on a click but wait for the next `draw`; a drop list changes
 * at once, and the next `draw` sets it to the state's value. In `takeKey` a view either deals with
 * a key and answers true, or leaves it to the procedure.
 */
#include "desktop/control_view.h"

#include "desktop/entry_view.h"
#include "desktop/keyboard.h"
#include "desktop/list_view.h"
#include "desktop/look.h"
#include "desktop/page_view.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace vorn {
namespace {

using Kind = Input::Kind;

class PanelView : public ViewOf<QWidget> {
    void draw(const ControlState&) override {}
};

class GroupView : public ViewOf<QGroupBox> {
    void draw(const ControlState& state) override
    {
        if (title() != qt(state.text))
            setTitle(qt(state.text));
    }
};

class SheetView : public ViewOf<QTabWidget> {
public:
    SheetView()
    {
        setUsesScrollButtons(false);
        // Mouse events go to the bar, not to the tab widget, so they have to be caught there.
        tabBar()->installEventFilter(this);
    }

    void draw(const ControlState& state) override
    {
        // Tab and child share an index because the arrangement adds one tab for each child, in
        // order. The state must have at least as many children as there are tabs.
        for (int index = 0; index < count(); ++index) {
            const ControlState& tab = state.children[index];
            if (tabText(index) != qt(tab.text))
                setTabText(index, qt(tab.text));
            if (isTabEnabled(index) != tab.enabled)
                setTabEnabled(index, tab.enabled);
            if (isTabVisible(index) != tab.visible)
                setTabVisible(index, tab.visible);
        }
        // Comes after the loop, because Qt moves to another tab when the current one is disabled
        // or hidden.
        setCurrentIndex(state.value);
    }

    bool takeKey(QKeyEvent& key) override
    {
        if (key.key() != Qt::Key_Left && key.key() != Qt::Key_Right)
            return false;
        const int step = key.key() == Qt::Key_Left ? -1 : 1;
        int index = currentIndex() + step;
        // Passes over disabled and hidden tabs and does not wrap round. With tab 1 of three
        // disabled, Right goes from 0 to 2; from 2 it ends at 3, which `choose` lets come to
        // nothing.
        while (index >= 0 && index < count() && !offers(index))
            index += step;
        choose(index);
        return true;
    }

private:
    bool offers(int index) const { return isTabEnabled(index) && isTabVisible(index); }

    // The tab is looked at again when the input's turn comes, as it may have been disabled
    // meanwhile. This also drops indexes off the bar, such as the -1 of a click beside the tabs,
    // since Qt calls no such tab enabled.
    void choose(int index)
    {
        report({.kind = Kind::choose, .index = index}, [this, index] { return offers(index); });
    }

    // The bar must not turn the page before the procedure agrees.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Presses and double clicks become reports, and the wheel is swallowed because it would
        // turn the page too. Other events reach the bar.
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return event->type() == QEvent::Wheel;
        choose(tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        return true;
    }
};

class TextView : public ViewOf<QLabel> {
public:
    explicit TextView(const ControlState& state)
    {
        setTextFormat(Qt::PlainText);
        if (state.prominent) {
            QFont large = font();
            // Counts in pixels, so the font must have been set in pixels: 12 becomes 15.
            large.setPixelSize(large.pixelSize() * 5 / 4);
            large.setBold(true);
            setFont(large);
        }
        // A label stops here: it has no picture, so its width comes from its text alone and its
        // minimum is not capped.
        if (state.kind == ControlKind::label) {
            setBuddy(this); // only a label with a buddy underlines its accelerator
            return;
        }
        setAlignment(alignmentFor(state.picture));
        width_ = widthFor(*this, state.picture);
        pictureWidth_ = width_;
        if (!state.prompt.empty())
            frame();
    }

    // As a value, not as a caption or a description.
    void frame()
    {
        setFrameShape(QFrame::StyledPanel);
        setMargin(3);
        setIndent(1);
        setBackgroundRole(QPalette::Window);
        setAutoFillBackground(true);
        // Each call widens the display again, so it may be framed once only: here for one with a
        // prompt, through `frameAsValue` for one without. It must also come before the first
        // `draw`, or the cap below would take in the width of the text.
        width_ += 14;
        pictureWidth_ = width_;
    }

    void draw(const ControlState& state) override
    {
        setText(qt(state.text));
        // It never shrinks back, or the window would tremble as the text changes.
        width_ = std::max(width_, QLabel::sizeHint().width());
    }

    QSize sizeHint() const override { return {width_, QLabel::sizeHint().height()}; }

    // A value in wide letters takes what room there is, but does not push the window off the screen.
    QSize minimumSizeHint() const override
    {
        return QLabel::minimumSizeHint().boundedTo({pictureWidth_, QWIDGETSIZE_MAX});
    }

private:
    // The width asked for: that of the picture or of the widest text so far. With a picture of 100
    // pixels and a text of 300, the hint is 300 but the minimum at most 100.
    int width_ = 0;
    int pictureWidth_ = QWIDGETSIZE_MAX;
};

class DropListView : public ViewOf<QComboBox> {
public:
    DropListView()
    {
        setSizeAdjustPolicy(AdjustToContents);
        setMaxVisibleItems(20);
        // Qt sends this signal for the user's choices only, so `draw` does not report itself.
        connect(this, &QComboBox::activated, [this](int index) {
            // An index means something only in the list it was chosen from, so the input is
            // dropped if the items have changed by its turn.
            report({.kind = Kind::choose, .index = index},
                [this, offered = items_] { return items_ == offered; });
        });
    }

    void draw(const ControlState& state) override
    {
        if (items_ != state.items) {
            items_ = state.items;
            clear();
            for (const std::string& item : items_)
                addItem(qt(item));
        }
        // Set on every draw, since refilling loses the selection and the user may have chosen what
        // the procedure did not take over.
        setCurrentIndex(state.value);
    }

    bool takeKey(QKeyEvent& key) override
    {
        using Code = Keystroke::Code;
        const Keystroke stroke = keystrokeOf(key);
        const bool moves = stroke.code == Code::up || stroke.code == Code::down ||
            stroke.code == Code::home || stroke.code == Code::end || stroke.code == Code::character;
        // Only keys that move the choice are kept. The others, and those with Control, are left to
        // the procedure.
        if (!moves || stroke.control)
            return false;
        QApplication::sendEvent(this, &key);
        return true;
    }

private:
    std::vector<std::string> items_;
};

template <class Widget>
class PressableView : public ViewOf<Widget> {
public:
    PressableView()
    {
        QObject::connect(this, &Widget::clicked, [this] { this->report({.kind = Kind::press}); });
    }

    bool takeKey(QKeyEvent& key) override
    {
        if (key.key() != Qt::Key_Space)
            return false;
        // Clicks as the key goes down, where Qt would wait for its release, and reports along the
        // same path as the mouse.
        this->click();
        return true;
    }
};

class CheckBoxView : public PressableView<QCheckBox> {
    void draw(const ControlState& state) override
    {
        setText(qt(state.text));
        setChecked(state.value != 0);
    }

    // Empty, so that a click is reported but does not toggle the mark; only `draw` does that.
    void nextCheckState() override {}
};

class ButtonView : public PressableView<QPushButton> {
public:
    ButtonView() { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

    void draw(const ControlState& state) override
    {
        setText(qt(state.text));
        setDefault(state.prominent);
        // The exchange stores the new name and gives back the old, so the icon is looked up only
        // when the name changes.
        if (std::exchange(icon_, state.icon) != state.icon)
            setIcon(iconNamed(icon_));
    }

    // A lookup's "...", a button of one letter and a bare icon are small.
    QSize sizeHint() const override
    {
        const QSize usual = QPushButton::sizeHint();
        if (text().size() <= 1 || text() == "...")
            return {28, fontMetrics().height() + 8};
        // Other buttons are at least 27 high and 6 wider than usual: 70 by 24 becomes 76 by 27.
        return usual.expandedTo({0, 27}).grownBy({3, 0, 3, 0});
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    std::string icon_;
};

class ProgressView : public ViewOf<QProgressBar> {
public:
    ProgressView() { setMinimumWidth(320); }
    // QProgressBar ignores a value outside its range, so 130 is drawn as 100 instead of leaving
    // the bar where it was.
    void draw(const ControlState& state) override { setValue(std::clamp(state.value, 0, 100)); }
};

class CalendarView : public ViewOf<QCalendarWidget> {
public:
    CalendarView()
    {
        setMinimumWidth(280);
        setVerticalHeaderFormat(NoVerticalHeader);
        setDateEditEnabled(false); // dates are typed in their entries; Qt leaks this pop-up when closed on it
        connect(this, &QCalendarWidget::selectionChanged, [this] { reportDate(Kind::pickDate); });
        connect(this, &QCalendarWidget::activated, [this] { reportDate(Kind::confirmDate); });
    }

    void draw(const ControlState& state) override
    {
        // Setting the date sends `selectionChanged`, which would be reported as a pick by the
        // user.
        const QSignalBlocker quiet(this);
        setSelectedDate(QDate(state.date.year(), state.date.month(), state.date.day()));
    }

    // The days have the keyboard, unless the user has opened the year's own entry.
    bool takeKey(QKeyEvent& key) override
    {
        QWidget* focused = window()->focusWidget();
        // With no focused widget the calendar gets the key. The answer is true whatever becomes of
        // it, so no key is left to the procedure here.
        QApplication::sendEvent(isAncestorOf(focused) ? focused : this, &key);
        return true;
    }

private:
    void reportDate(Kind kind)
    {
        const QDate day = selectedDate();
        report({.kind = kind, .date = Date(day.year(), day.month(), day.day())});
    }
};

} // namespace

// Leaves a view of any other class as it is.
void frameAsValue(ControlView& display)
{
    if (auto* text = dynamic_cast<TextView*>(&display))
        text->frame();
}

ControlView* makeView(const ControlState& state)
{
    switch (state.kind) {
    case ControlKind::group:
        return new GroupView;
    case ControlKind::sheet:
        return new SheetView;
    case ControlKind::label:
    case ControlKind::display:
        return new TextView(state);
    case ControlKind::entry:
    case ControlKind::spin:
        return new EntryView(state);
    case ControlKind::dropList:
        return new DropListView;
    case ControlKind::checkBox:
        return new CheckBoxView;
    case ControlKind::button:
        return new ButtonView;
    case ControlKind::progress:
        return new ProgressView;
    case ControlKind::list:
        return new ListView;
    case ControlKind::calendar:
        return new CalendarView;
    case ControlKind::pages:
        return new PageView;
    // Named one by one instead of under a default, so that a compiler that checks switches can
    // point out a new kind.
    case ControlKind::column:
    case ControlKind::row:
    case ControlKind::buttons:
    case ControlKind::tab:
    case ControlKind::spacer:
        break;
    }
    return new PanelView;
}

} // namespace vorn
