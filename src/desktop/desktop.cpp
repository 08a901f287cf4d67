/*
 * Keeps the stacks of the running procedures, dropping finished ones at the next start, and ends
 * them all on request or on destruction.
 */
#include "desktop/desktop.h"

#include "desktop/look.h"
#include "desktop/window_stack.h"

namespace vorn {

Desktop::Desktop()
{
    adoptLook();
}

Desktop::~Desktop()
{
    quit();
}

std::shared_ptr<WindowStack> Desktop::start(Body body, std::function<void()> onFinished)
{
    std::erase_if(running_, [](const auto& stack) { return stack->finished(); });
    const auto endProgram = [this] {
        quit();
        if (onProgramEnded)
            onProgramEnded();
    };
    return running_.emplace_back(
        std::make_shared<WindowStack>(std::move(body), std::move(onFinished), endProgram));
}

void Desktop::quit()
{
    // All are asked before any is awaited, so that they can end side by side.
    for (const auto& stack : running_)
        stack->askToEnd();
    for (const auto& stack : running_)
        stack->awaitEnd();
}

} // namespace vorn
