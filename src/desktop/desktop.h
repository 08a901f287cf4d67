// Runs procedures, each on a thread of its own, and draws their windows on the GUI thread.
#pragma once

#include "platform/runtime/screen.h"

#include <functional>

namespace vorn {

class WindowStack;

// Belongs to the GUI thread, on which it also makes every call back. Needs a QApplication, to which it gives
// the program's look, Spanish texts and locale.
class Desktop {
public:
    using Body = std::function<void(Screen&)>;

    Desktop();
    ~Desktop();

    // Returns at once, with the procedure's windows. A std::exception that leaves `body` is shown to the
    // user. `onFinished` is called once the thread has ended, unless `quit` ended it.
    std::shared_ptr<WindowStack> start(Body body, std::function<void()> onFinished = {});

    // Unwinds every procedure with ProgramEnded, and waits for their threads.
    void quit();

    // Called when the user has ended the program from a stop box, after `quit`.
    std::function<void()> onProgramEnded;

private:
    std::vector<std::shared_ptr<WindowStack>> running_;
};

} // namespace vorn
