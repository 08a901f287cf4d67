#include "desktop/window_view.h"

#include "desktop/entry_view.h"
#include "desktop/keyboard.h"
#include "desktop/list_view.h"
#include "desktop/look.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QScreen>

namespace vorn {
namespace {

// A tip would be read as rich text if it looked like it.
QString plainTip(const std::string& tip)
{
    return tip.empty() ? QString() : "<nobr>" + qt(tip).toHtmlEscaped() + "</nobr>";
}

// A row or column with nothing to show would still take a gap.
bool takesRoom(const ControlState& control)
{
    const bool onlyArranges = control.kind <= ControlKind::buttons && control.name.empty();
    return control.visible && (!onlyArranges || std::ranges::any_of(control.children, takesRoom));
}

// Qt keeps what it measured before the texts were there, as long as the window is not shown.
void forgetMeasures(QWidget& window)
{
    window.ensurePolished();
    for (QWidget* child : window.findChildren<QWidget*>())
        child->updateGeometry();
    for (QLayout* layout : window.findChildren<QLayout*>())
        layout->invalidate();
}

void setShown(QWidget& widget, bool shown)
{
    if (shown && !widget.testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;
    const bool appears = shown && widget.isHidden();
    widget.setVisible(shown);
    // Nor does it make room for what appears on a tab that is not in front.
    if (appears && !widget.isVisible() && widget.window()->isVisible())
        forgetMeasures(*widget.window());
}

} // namespace

WindowView::WindowView(const WindowState& state, Reporter reporter)
    : id_(state.id), procedure_(state.procedure), reporter_(std::move(reporter)),
      controls_(arrange(state.root, *this))
{
    setAttribute(Qt::WA_KeyboardFocusChange); // buttons show that they have the focus
    if (!growsTaller(state.root))
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->window() == this)
            child->setFocusPolicy(Qt::NoFocus);
    }
    connectControls();
    draw(state);
}

// An outline, for displays that draw no frames around windows.
void WindowView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void WindowView::connectControls()
{
    for (const auto& [id, control] : controls_) {
        const QWidget* widget = &control.view->widget();
        control.view->reportTo([this, id = id, widget](Input input, ControlView::Condition stillApplies) {
            input.control = id;
            reporter_(*this, input, [widget, stillApplies] {
                return widget->isVisible() && widget->isEnabled() && (!stillApplies || stillApplies());
            });
        });
    }
}

void WindowView::open(QWidget* below)
{
    keepAbove(below);
    forgetMeasures(*this);
    layout()->activate();
    resize(sizeHint().boundedTo(largestWindow));

    const QRect room = (below ? below->screen() : screen())->availableGeometry();
    const QPoint corner = (below ? below->geometry() : room).center() - rect().center();
    constexpr int titleBar = 30;
    move(std::max(room.left(), std::min(corner.x(), room.right() - width())),
        std::max(room.top(), std::min(corner.y(), room.bottom() - height()) - titleBar));
    show();
}

void WindowView::draw(const WindowState& state)
{
    caption_ = state.caption;
    action_ = state.action;
    setWindowTitle(qt(action_.empty() ? caption_ : caption_ + " - " + action_));
    draw(state.root);
    // At once, as the next click or key may already be waiting.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (std::exchange(textGrew_, false) && isVisible())
        growToShowAll();
}

// A longer text that comes later would be cut: the window grows instead, as far as the screen allows, and
// never shrinks back, which would make it tremble.
void WindowView::growToShowAll()
{
    forgetMeasures(*this); // a sheet keeps the measures of its pages
    layout()->activate();
    const QSize wanted = size().expandedTo(sizeHint().boundedTo(largestWindow));
    if (wanted == size())
        return;
    const QRect room = screen()->availableGeometry();
    resize(wanted);
    move(std::max(room.left(), std::min(x(), room.right() + 1 - frameGeometry().width())),
        std::max(room.top(), std::min(y(), room.bottom() + 1 - frameGeometry().height())));
}

void WindowView::draw(const ControlState& state)
{
    const auto [view, prompt] = controls_.at(state.id);
    QWidget& widget = view->widget();
    widget.setObjectName(qt(state.name));
    if (const QString tip = plainTip(state.tip); tip != widget.toolTip())
        widget.setToolTip(tip);
    if (state.kind != ControlKind::tab) { // its sheet sees to that
        widget.setEnabled(state.enabled);
        setShown(widget, takesRoom(state));
    }
    if (prompt) {
        prompt->setObjectName(state.name.empty() ? QString() : qt(state.name + ":PROMPT"));
        prompt->setText(qt(state.prompt));
        prompt->setEnabled(state.enabled);
        setShown(*prompt, state.visible);
    }
    const bool showsText = state.kind == ControlKind::display || state.kind == ControlKind::label;
    const int widthBefore = showsText ? widget.sizeHint().width() : 0;
    view->draw(state);
    textGrew_ |= showsText && widget.sizeHint().width() > widthBefore;
    for (const ControlState& child : state.children)
        draw(child);
}

void WindowView::placeFocus(int control)
{
    const bool arrives = control != focus_;
    if (auto* left = dynamic_cast<EntryView*>(focusedView()); left && arrives)
        left->setCursorPosition(0);
    focus_ = control;

    if (ControlView* view = focusedView())
        view->widget().setFocus();
    else if (focusWidget())
        focusWidget()->clearFocus();

    if (auto* entry = dynamic_cast<EntryView*>(focusedView())) {
        if (keepTyping_)
            entry->end(false);
        else if (arrives || selectAgain_)
            entry->selectAll();
    }
    selectAgain_ = keepTyping_ = false;
}

void WindowView::unfoldFocus()
{
    if (auto* dropList = dynamic_cast<QComboBox*>(focusedView()))
        dropList->showPopup();
}

void WindowView::cover()
{
    selectAgain_ = true;
    keepTyping_ = false;
}

Input WindowView::handOver(Input input)
{
    using Code = Keystroke::Code;
    if (input.kind == Input::Kind::scrollAbove || input.kind == Input::Kind::scrollBelow)
        return input; // the user may go on typing

    if (input.kind == Input::Kind::key) {
        input.index = rowsInSight();
        selectAgain_ = input.key.code == Code::tab || input.key.code == Code::enter;
        keepTyping_ = input.key.code == Code::character && !input.key.alt && !input.key.control;
    }
    if (auto* entry = dynamic_cast<EntryView*>(focusedView())) {
        if (const auto text = entry->takeEdit())
            input.edit = {focus_, *text};
    }
    return input;
}

void WindowView::takeKey(QKeyEvent& key)
{
    // A drop list that a key typed ahead has unfolded.
    if (QWidget* unfolded = QApplication::activePopupWidget(); unfolded && unfolded->focusWidget()) {
        QApplication::sendEvent(unfolded->focusWidget(), &key);
        return;
    }
    const Keystroke stroke = keystrokeOf(key);
    ControlView* view = focusedView();
    if (!isCommand(stroke) && view && view->takeKey(key))
        return;
    if (stroke.code != Keystroke::Code::none)
        report({.control = focus_, .key = stroke});
}

void WindowView::dismiss()
{
    report({.kind = Input::Kind::close});
}

ControlView* WindowView::focusedView() const
{
    const auto control = controls_.find(focus_);
    return control == controls_.end() ? nullptr : control->second.view;
}

int WindowView::rowsInSight() const
{
    if (const auto* list = dynamic_cast<ListView*>(focusedView()))
        return list->rowsInSight();
    for (const auto& [id, control] : controls_) {
        if (const auto* list = dynamic_cast<ListView*>(control.view))
            return list->rowsInSight();
    }
    return 0;
}

void WindowView::report(const Input& input)
{
    reporter_(*this, input, [] { return true; });
}

} // namespace vorn
