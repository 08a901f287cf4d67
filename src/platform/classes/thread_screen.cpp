#include "platform/classes/thread_screen.h"

#include <utility>

namespace vorn {

void ThreadScreen::oweDrawing(int window, std::function<void()> draw)
{
    if (owingWindow_ == window)
        return;
    owingWindow_ = window;
    draw_ = std::move(draw);
}

void ThreadScreen::show(const WindowState& window)
{
    settle(window.id);
    screen_.show(window);
}

Input ThreadScreen::wait(const WindowState& window)
{
    settle(window.id);
    return screen_.wait(window);
}

void ThreadScreen::close(int window)
{
    settle(window);
    screen_.close(window);
}

Button ThreadScreen::message(const Message& message)
{
    payDebt();
    return screen_.message(message);
}

void ThreadScreen::stop(const std::string& text)
{
    payDebt();
    screen_.stop(text);
}

void ThreadScreen::settle(int window)
{
    if (owingWindow_ != window)
        return;
    owingWindow_ = 0;
    draw_ = nullptr;
}

void ThreadScreen::payDebt()
{
    if (owingWindow_ == 0)
        return;
    const std::function<void()> draw = std::exchange(draw_, nullptr);
    owingWindow_ = 0;
    draw();
}

} // namespace vorn
