/*
 * Passes calls from a procedure's thread to the GUI thread as queued orders, with one mutex
 * guarding the queue, the reply and the flags. A call that needs no answer queues its order and
 * returns, while one that goes through ask() also blocks until reply() or endProgram() wakes it.
 * The GUI thread empties the queue with collect() and answers the blocked call with reply(). Once
 * the program has ended, calls that lock through lockUnlessEnded() throw ProgramEnded, which
 * unwinds the procedure.
 */
#include "desktop/mailbox.h"

#include <utility>

namespace vorn {
namespace {

std::optional<int> windowOf(const Order& order)
{
    if (const auto* draw = std::get_if<order::Draw>(&order))
        return draw->window.id;
    if (const auto* close = std::get_if<order::Close>(&order))
        return close->window;
    return std::nullopt;
}

} // namespace

void Mailbox::show(const WindowState& window)
{
    Order draw = order::Draw{window};
    const Lock lock = lockUnlessEnded();
    leave(std::move(draw));
}

Input Mailbox::wait(const WindowState& window)
{
    return std::get<Input>(ask(order::Draw{window, true}));
}

bool Mailbox::interrupted(int window)
{
    const Lock lock = lockUnlessEnded();
    if (interruptedWindow_ != window && interruptedWindow_ != anyWindow)
        return false;
    // Repeated polls keep returning true until the next reply() resets both fields, but
    // ForgetTypeAhead is queued on the first one alone.
    if (!std::exchange(interruptionSeen_, true))
        leave(order::ForgetTypeAhead{});
    return true;
}

void Mailbox::close(int window)
{
    // Takes the plain lock, so that closing a window after the end of the program does not throw.
    const Lock lock(mutex_);
    leave(order::Close{window});
}

Button Mailbox::message(const Message& message)
{
    return std::get<Button>(ask(message));
}

void Mailbox::stop(const std::string& text)
{
    ask(order::Stop{text});
}

std::optional<int> Mailbox::popup(const std::vector<PopupItem>& items)
{
    return std::get<std::optional<int>>(ask(order::Popup{items}));
}

void Mailbox::copyToClipboard(const std::string& text)
{
    const Lock lock = lockUnlessEnded();
    leave(order::Copy{text});
}

PrintResult Mailbox::print(std::shared_ptr<const Document> document, int copies)
{
    return std::get<PrintResult>(ask(order::Print{std::move(document), copies}));
}

void Mailbox::finish()
{
    const Lock lock(mutex_);
    leave(order::Finish{}, true);
}

std::vector<Order> Mailbox::collect()
{
    const Lock lock(mutex_);
    return std::exchange(orders_, {});
}

void Mailbox::reply(Reply reply)
{
    const Lock lock(mutex_);
    reply_ = std::move(reply);
    interruptedWindow_.reset();
    interruptionSeen_ = false;
    replied_.notify_one();
}

void Mailbox::interrupt(int window)
{
    const Lock lock(mutex_);
    interruptedWindow_ = window;
}

void Mailbox::endProgram()
{
    const Lock lock(mutex_);
    ended_ = true;
    replied_.notify_one();
}

Mailbox::Lock Mailbox::lockUnlessEnded()
{
    Lock lock(mutex_);
    if (ended_)
        throw ProgramEnded{};
    return lock;
}

// A window's newest order replaces its uncollected one: a run may show its progress after every row, and a
// window that closes at once never flashes.
void Mailbox::leave(Order order, bool urgent)
{
    // An order that joins uncollected ones relies on the ring already made for them. An urgent one
    // rings again, since that earlier ring may have asked for a delayed collection.
    if (urgent || orders_.empty())
        ring_(urgent);
    if (const auto window = windowOf(order)) {
        for (Order& earlier : orders_) {
            if (std::holds_alternative<order::Draw>(earlier) && windowOf(earlier) == window) {
                earlier = std::move(order);
                return;
            }
        }
    }
    orders_.push_back(std::move(order));
}

Reply Mailbox::ask(Order order)
{
    Lock lock = lockUnlessEnded();
    leave(std::move(order), true);
    // Waiting releases the mutex, without which the GUI thread could neither collect the order nor
    // reply. If a reply and the end have both arrived, the end wins.
    replied_.wait(lock, [this] { return reply_ || ended_; });
    if (ended_)
        throw ProgramEnded{};
    return *std::exchange(reply_, std::nullopt);
}

} // namespace vorn
