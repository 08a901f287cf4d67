/*
 * Runs a procedure's body on its own thread and does its screen work on the GUI thread. Orders
 * from the mailbox arrive through ring(), and carryOutOrders() applies them to a stack of layers:
 * windows, boxes and menus. An order that wants an answer sets listener_, and resume() clears it
 * and sends the reply. The event filter turns the user's keys into entries of pending_, where
 * clicks from the windows join them; deliverPending() hands these on one by one while a listener
 * waits, so input made during a run keeps its order. The last order, Finish, joins the thread and
 * clears the stack.
 */
#include "desktop/window_stack.h"

#include "desktop/boxes.h"
#include "desktop/look.h"
#include "desktop/printing.h"
#include "desktop/window_view.h"

#include <QApplication>
#include <QClipboard>

#include <algorithm>

namespace vorn {
namespace {

constexpr std::chrono::milliseconds redrawInterval{50};
constexpr std::chrono::milliseconds noticeableDelay{300};

// The outer handler also catches a ProgramEnded thrown while the error box awaits its answer.
void runGuarded(const Desktop::Body& body, Screen& screen)
{
    try {
        try {
            body(screen);
        } catch (const std::exception& failure) {
            screen.message({.text = failure.what(), .caption = "Error", .icon = MessageIcon::stop});
        }
    } catch (const ProgramEnded&) {
        // Unwinding was all there was to do.
    }
}

} // namespace

WindowStack::WindowStack(
    Desktop::Body body, std::function<void()> onFinished, std::function<void()> endProgram)
    : mailbox_([this](bool urgent) { ring(urgent); }), onFinished_(std::move(onFinished)),
      endProgram_(std::move(endProgram))
{
    // Keys typed into the window that was active at the start are queued too, unless that window
    // is itself a layer.
    if (!dynamic_cast<Layer*>(QApplication::activeWindow()))
        launcher_ = QApplication::activeWindow();
    redrawDelay_.setSingleShot(true);
    redrawDelay_.callOnTimeout([this] { carryOutOrders(); });
    busyDelay_.setSingleShot(true);
    busyDelay_.callOnTimeout([this] { showBusy(true); });
    qApp->installEventFilter(this);

    // Started last, as the body may ring at once and the timers must be ready by then.
    thread_ = std::thread([this, body = std::move(body)] {
        runGuarded(body, mailbox_);
        mailbox_.finish();
    });
}

QWidget* WindowStack::top() const
{
    return layers_.empty() ? nullptr : &layers_.back()->widget();
}

WindowView* WindowStack::topWindow() const
{
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        if (auto* window = dynamic_cast<WindowView*>(layer->get()))
            return window;
    }
    return nullptr;
}

void WindowStack::awaitEnd()
{
    // The thread must be on its way out, through Finish or askToEnd(), or this blocks the GUI
    // thread. Joining comes first, so that no new order can arrive while the rest is cleared.
    if (thread_.joinable())
        thread_.join();
    qApp->removeEventFilter(this);
    mailbox_.collect();
    listener_ = nullptr;
    pending_.clear();
    layers_.clear();
    retired_.clear();
    finished_ = true;
}

// The procedure's orders.

void WindowStack::ring(bool urgent)
{
    const auto collect = [this, urgent] { urgent ? carryOutOrders() : redrawDelay_.start(redrawInterval); };
    // ring() runs on the procedure's thread, while layers and timers belong to the GUI thread, so
    // the work is queued over to it.
    QMetaObject::invokeMethod(this, collect, Qt::QueuedConnection);
}

void WindowStack::carryOutOrders()
{
    const auto keptAlive = shared_from_this(); // `onFinished` may start another procedure in our place
    for (const Order& order : mailbox_.collect())
        std::visit([this](const auto& each) { carryOut(each); }, order);
    showTop();
    // When no layer is left, the retired ones stay alive until a later batch opens one or
    // awaitEnd() clears them.
    if (!layers_.empty())
        std::exchange(retired_, {}); // out of the event filter's sight before they are taken apart
    if (waiting()) {
        showBusy(false);
        deliverPending();
    }
}

void WindowStack::carryOut(const order::Draw& draw)
{
    WindowView* window = findWindow(draw.window.id);
    if (window) {
        window->draw(draw.window);
    } else {
        auto made = std::make_unique<WindowView>(
            draw.window, [this](WindowView& source, const Input& input, std::function<bool()> stillApplies) {
                takeClick(source, {input, std::move(stillApplies)});
            });
        window = made.get();
        push(std::move(made));
    }
    // A draw from show() leaves the procedure running, so it must not make the window a listener.
    if (draw.awaitsInput) {
        window->placeFocus(draw.window.focus);
        if (draw.window.unfold)
            window->unfoldFocus();
        listener_ = window;
    }
}

void WindowStack::carryOut(const order::Close& close)
{
    // The window may be unknown here: a Close replaces an uncollected Draw, even the one that
    // would have created the window.
    if (WindowView* window = findWindow(close.window))
        retire(*window);
}

void WindowStack::carryOut(const Message& message)
{
    ask(messageBox(message, [this](Button button) { answerBox(button); }));
}

void WindowStack::carryOut(const order::Stop& stop)
{
    ask(stopBox(stop.text, [this](bool goOn) {
        // Mailbox::stop() ignores the value of the reply, and only its arrival lets the procedure
        // go on. Otherwise no reply is sent: the procedure stays blocked until the program ends,
        // and the queued call lets the box's handler return first.
        if (goOn)
            return answerBox(Button::ok);
        listener_ = nullptr;
        QMetaObject::invokeMethod(this, endProgram_, Qt::QueuedConnection);
    }));
}

void WindowStack::carryOut(const order::Popup& popup)
{
    ask(popupMenu(popup.items, [this](std::optional<int> item) { answerBox(item); }));
}

void WindowStack::carryOut(const order::Copy& copy)
{
    QApplication::clipboard()->setText(qt(copy.text));
}

void WindowStack::carryOut(const order::Print& print)
{
    // The dialog runs its own event loop inside this call, and the procedure stays blocked until
    // it closes.
    resume(printDocument(*print.document, print.copies, top()));
}

void WindowStack::carryOut(const order::ForgetTypeAhead&)
{
    pending_.clear();
}

void WindowStack::carryOut(const order::Finish&)
{
    awaitEnd();
    if (onFinished_)
        onFinished_();
}

// The layers.

WindowView* WindowStack::findWindow(int id) const
{
    for (const auto& layer : layers_) {
        if (auto* window = dynamic_cast<WindowView*>(layer.get()); window && window->id() == id)
            return window;
    }
    return nullptr;
}

Layer* WindowStack::layerOf(const QWidget* window) const
{
    // Retired layers are searched too, so that keys typed into a window that is just closing still
    // reach the queue.
    for (const auto* layers : {&layers_, &retired_}) {
        for (const auto& layer : *layers) {
            if (&layer->widget() == window)
                return layer.get();
        }
    }
    return nullptr;
}

void WindowStack::push(std::unique_ptr<Layer> layer)
{
    // Both this and open() need the stack as it was: after push_back, topWindow() and top() could
    // find the new layer itself.
    if (WindowView* covered = topWindow())
        covered->cover();
    layer->open(top());
    layers_.push_back(std::move(layer));
    topChanged_ = true;
}

void WindowStack::ask(std::unique_ptr<Layer> box)
{
    push(std::move(box));
    listener_ = layers_.back().get();
}

void WindowStack::retire(Layer& layer)
{
    // The layer must be in layers_, as the result of the search is used unchecked.
    const auto place = std::ranges::find(layers_, &layer, &std::unique_ptr<Layer>::get);
    retired_.push_back(std::move(*place));
    layers_.erase(place);
    topChanged_ = true;
}

// Called before a closed window disappears, so that the keyboard is never without one of ours.
void WindowStack::showTop()
{
    if (!std::exchange(topChanged_, false))
        return;
    // Waiting clicks were aimed at the former top, so they go; typed keys stay and reach whichever
    // layer listens next.
    forgetClicks();
    if (QWidget* window = top(); window && window->windowType() != Qt::Popup) {
        window->raise();
        window->activateWindow();
    }
}

void WindowStack::showBusy(bool busy)
{
    // Stopped in both cases, or a timer still running could bring the wait cursor back after the
    // procedure has begun to wait.
    busyDelay_.stop();
    for (const auto& layer : layers_) {
        if (busy)
            layer->widget().setCursor(Qt::WaitCursor);
        else if (layer->widget().testAttribute(Qt::WA_SetCursor))
            layer->widget().unsetCursor();
    }
}

// What the user does.

bool WindowStack::eventFilter(QObject* receiver, QEvent* event)
{
    // Events that deliver() sends must reach the widgets; caught here, they would go back into the
    // queue.
    if (delivering_ || !receiver->isWidgetType())
        return false;
    const QWidget* window = static_cast<QWidget*>(receiver)->window();
    if (window == launcher_) {
        if (event->type() == QEvent::WindowDeactivate)
            launcher_ = nullptr;
        return filterKeys(*event);
    }
    Layer* layer = layerOf(window);
    return layer && (filterKeys(*event) || filterPointer(*layer, *event));
}

// Every key goes through the queue, whichever of our windows it was typed into.
bool WindowStack::filterKeys(QEvent& event)
{
    switch (event.type()) {
    case QEvent::ShortcutOverride: // accelerators are the procedure's business
        event.accept();
        return true;
    case QEvent::KeyPress:
        if (const auto key = accents_.compose(static_cast<QKeyEvent&>(event)))
            takeKey(*key);
        event.accept();
        return true;
    case QEvent::InputMethod: {
        const QString composed = static_cast<QInputMethodEvent&>(event).commitString();
        if (!composed.isEmpty())
            takeKey({Qt::Key_unknown, Qt::NoModifier, composed});
        return !composed.isEmpty();
    }
    default:
        return false;
    }
}

bool WindowStack::filterPointer(Layer& layer, QEvent& event)
{
    const bool onTop = &layer.widget() == top();
    switch (event.type()) {
    case QEvent::Close:
        // Menus, and boxes that are not on top, handle Close themselves. For other layers the
        // event is ignored, and the one on top is dismissed instead, so a window stays until the
        // procedure closes it.
        if (!dynamic_cast<WindowView*>(&layer) && (!onTop || layer.widget().windowType() == Qt::Popup))
            return false;
        if (onTop)
            layer.dismiss();
        event.ignore();
        return true;
    case QEvent::MouseButtonPress:
        // A press on a covered window brings the top one forward and goes no further.
        if (!onTop && top()) {
            top()->raise();
            top()->activateWindow();
        }
        return !onTop;
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Wheel:
        return !onTop;
    default:
        return false;
    }
}

void WindowStack::takeKey(const TypedKey& key)
{
    // The key is queued as well. If the procedure notices the interruption, its ForgetTypeAhead
    // order empties the queue again.
    if (!waiting() && key.key == Qt::Key_Escape)
        mailbox_.interrupt(Mailbox::anyWindow);
    pending_.push_back(key);
    deliverPending();
}

void WindowStack::takeClick(WindowView& window, Click click)
{
    if (&window != top())
        return;
    // A click caused by the key being delivered goes ahead of the queue, since it belongs to that
    // key and not to what was typed later.
    if (delivering_ && waiting()) // what a key did
        return deliver(click);

    // The second half of a double click must not cancel the run that the first half started.
    const Input& input = click.input;
    // If pressing control 7 started the run, another press on 7 does not interrupt it, but one on
    // 9 does.
    const bool pressesAnother = input.kind == Input::Kind::press && input.control != buttonInHand_;
    if (!waiting() && (pressesAnother || input.kind == Input::Kind::close))
        mailbox_.interrupt(window.id());
    pending_.push_back(std::move(click));
    deliverPending();
}

void WindowStack::deliverPending()
{
    // A delivery may resume the procedure, which ends the loop; the rest waits for the next order
    // that sets a listener. The entry is taken out first, as delivering it can change the queue.
    while (waiting() && !pending_.empty()) {
        const auto action = std::move(pending_.front());
        pending_.pop_front();
        std::visit([this](const auto& each) { deliver(each); }, action);
    }
}

void WindowStack::deliver(const TypedKey& key)
{
    QKeyEvent event(QEvent::KeyPress, key.key, key.modifiers, key.text);
    delivering_ = true;
    listener_->takeKey(event);
    delivering_ = false;
}

void WindowStack::deliver(const Click& click)
{
    auto* window = dynamic_cast<WindowView*>(listener_);
    // A click is dropped if a box or menu is listening, or if its target no longer applies.
    if (!window || !click.stillApplies()) {
        // What followed a click on a row that has gone was meant for that row.
        if (click.input.kind == Input::Kind::clickRow)
            forgetClicks();
        return;
    }
    buttonInHand_ = click.input.kind == Input::Kind::press ? click.input.control : 0;
    resume(window->handOver(click.input));
}

void WindowStack::forgetClicks()
{
    std::erase_if(pending_, [](const auto& action) { return std::holds_alternative<Click>(action); });
}

void WindowStack::answerBox(Reply reply)
{
    // A box may answer again after its first answer, when nothing is listening any more; that
    // answer is ignored.
    if (!waiting())
        return;
    // This must come before resume(), which clears listener_. showTop() then gives the keyboard to
    // the layer below before the procedure runs on.
    retire(*listener_);
    showTop();
    resume(std::move(reply));
}

void WindowStack::resume(Reply reply)
{
    listener_ = nullptr;
    // The wait cursor appears only if the procedure is still busy after 300 ms, so short runs do
    // not make it flicker.
    busyDelay_.start(noticeableDelay);
    mailbox_.reply(std::move(reply));
}

} // namespace vorn
