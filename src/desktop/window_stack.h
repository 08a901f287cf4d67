// The GUI thread's side of one running procedure: its thread, its windows, and what the user does ahead of
// it.
#pragma once

#include "desktop/desktop.h"
#include "desktop/keyboard.h"
#include "desktop/layer.h"
#include "desktop/mailbox.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <thread>

namespace vorn {

class WindowView;

class WindowStack : public QObject, public std::enable_shared_from_this<WindowStack> {
public:
    WindowStack(Desktop::Body body, std::function<void()> onFinished, std::function<void()> endProgram);

    // The procedure has dealt with everything that the user did, and wants more.
    bool waiting() const { return listener_ != nullptr; }
    bool finished() const { return finished_; }

    // The window, box or menu that takes input, and the topmost window; null when there is none.
    QWidget* top() const;
    WindowView* topWindow() const;

    // In two steps, as one procedure may be waiting for another's transaction.
    void askToEnd() { mailbox_.endProgram(); }
    void awaitEnd();

private:
    // A click counts only if what it was aimed at is still there when its turn comes.
    struct Click {
        Input input;
        std::function<bool()> stillApplies;
    };

    void ring(bool urgent);
    void carryOutOrders();
    void carryOut(const order::Draw& draw);
    void carryOut(const order::Close& close);
    void carryOut(const Message& message);
    void carryOut(const order::Stop& stop);
    void carryOut(const order::Popup& popup);
    void carryOut(const order::Copy& copy);
    void carryOut(const order::Print& print);
    void carryOut(const order::ForgetTypeAhead&);
    void carryOut(const order::Finish&);

    WindowView* findWindow(int id) const;
    Layer* layerOf(const QWidget* window) const;
    void push(std::unique_ptr<Layer> layer);
    void ask(std::unique_ptr<Layer> box);
    void retire(Layer& layer);
    void showTop();
    void showBusy(bool busy);

    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool filterKeys(QEvent& event);
    bool filterPointer(Layer& layer, QEvent& event);
    void takeKey(const TypedKey& key);
    void takeClick(WindowView& window, Click click);
    void deliverPending();
    void deliver(const TypedKey& key);
    void deliver(const Click& click);
    void forgetClicks();
    void answerBox(Reply reply);
    void resume(Reply reply);

    Mailbox mailbox_;
    std::function<void()> onFinished_;
    std::function<void()> endProgram_;
    std::vector<std::unique_ptr<Layer>> layers_;
    std::vector<std::unique_ptr<Layer>> retired_; // a box answers from inside its own event handler
    Layer* listener_ = nullptr;                   // the layer whose answer the procedure awaits
    QPointer<QWidget> launcher_;                  // has the keyboard until our first window takes it
    std::deque<std::variant<TypedKey, Click>> pending_;
    AccentComposer accents_;
    QTimer redrawDelay_;
    QTimer busyDelay_;
    int buttonInHand_ = 0;
    bool delivering_ = false;
    bool topChanged_ = false;
    bool finished_ = false;
    std::thread thread_;
};

} // namespace vorn
