// The screen as the procedures of one thread see it: before a message or the stop box, it draws what a window
// has changed since it was last drawn, so that the message that ends a run stands over its last figures.
#pragma once

#include "platform/runtime/screen.h"

#include <functional>

namespace vorn {

class ThreadScreen : public Screen {
public:
    explicit ThreadScreen(Screen& screen) : screen_(screen) {}

    // `draw` draws the window again; it is called at most once, unless the window is drawn first.
    void oweDrawing(int window, std::function<void()> draw);

    void show(const WindowState& window) override;
    Input wait(const WindowState& window) override;
    bool interrupted(int window) override { return screen_.interrupted(window); }
    void close(int window) override;
    Button message(const Message& message) override;
    void stop(const std::string& text) override;
    std::optional<int> popup(const std::vector<PopupItem>& items) override { return screen_.popup(items); }
    void copyToClipboard(const std::string& text) override { screen_.copyToClipboard(text); }
    PrintResult print(std::shared_ptr<const Document> document, int copies) override
    {
        return screen_.print(std::move(document), copies);
    }

private:
    void settle(int window);
    void payDebt();

    Screen& screen_;
    int owingWindow_ = 0;
    std::function<void()> draw_;
};

} // namespace vorn
