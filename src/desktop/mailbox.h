// The Screen that a procedure's thread sees: it leaves orders for the GUI thread and waits for the replies.
#pragma once

#include "platform/runtime/screen.h"

#include <condition_variable>
#include <functional>
#include <mutex>

namespace vorn {

namespace order {

struct Draw {
    WindowState window;
    bool awaitsInput = false;
};
struct Close {
    int window = 0;
};
struct Stop {
    std::string text;
};
struct Popup {
    std::vector<PopupItem> items;
};
struct Copy {
    std::string text;
};
struct Print {
    std::shared_ptr<const Document> document;
    int copies = 1;
};
// The key or click that cancelled a long run has had its effect.
struct ForgetTypeAhead {};
struct Finish {};

} // namespace order

using Order = std::variant<order::Draw, order::Close, Message, order::Stop, order::Popup, order::Copy,
    order::Print, order::ForgetTypeAhead, order::Finish>;
using Reply = std::variant<Input, Button, std::optional<int>, PrintResult>;

class Mailbox : public Screen {
public:
    static constexpr int anyWindow = -1;

    // `ring` is called on the procedure's thread when there are orders to collect. They are urgent when the
    // procedure can do nothing more until then.
    explicit Mailbox(std::function<void(bool urgent)> ring) : ring_(std::move(ring)) {}

    void show(const WindowState& window) override;
    Input wait(const WindowState& window) override;
    bool interrupted(int window) override;
    void close(int window) override;
    Button message(const Message& message) override;
    void stop(const std::string& text) override;
    std::optional<int> popup(const std::vector<PopupItem>& items) override;
    void copyToClipboard(const std::string& text) override;
    PrintResult print(std::shared_ptr<const Document> document, int copies) override;
    void finish();

    // For the GUI thread.
    std::vector<Order> collect();
    void reply(Reply reply);
    void interrupt(int window);
    void endProgram();

private:
    using Lock = std::unique_lock<std::mutex>;

    Lock lockUnlessEnded();
    void leave(Order order, bool urgent = false);
    Reply ask(Order order);

    std::function<void(bool)> ring_;
    std::mutex mutex_;
    std::condition_variable replied_;
    std::vector<Order> orders_;
    std::optional<Reply> reply_;
    std::optional<int> interruptedWindow_;
    bool interruptionSeen_ = false;
    bool ended_ = false;
};

} // namespace vorn
