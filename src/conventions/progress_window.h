// A window that shows how far some work has got while the user waits, and closes by itself when the work is
// done: for work that a save does after the user has pressed OK, and that asks nothing.
#pragma once

#include "conventions/progress_fields.h"
#include "platform/classes/window_manager.h"
#include "suite/balance_watcher.h"

#include <functional>

namespace vorn {

class ProgressWindow : public WindowManager {
public:
    using Work = std::function<void(BalanceWatcher& watcher)>;

    // The work's failure reaches the caller as it was thrown, once the window has closed.
    static void runWork(RuntimeContext& context, std::string caption, const Work& work);

private:
    class Shown;

    ProgressWindow(RuntimeContext& context, std::string caption, const Work& work);
    Control layout() override;
    void ask() override;
    void show(std::string text, std::size_t done, std::size_t rows);

    const std::string caption_;
    const Work& work_;
    ProgressFields progress_;
    std::exception_ptr failure_;
};

} // namespace vorn
