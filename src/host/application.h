// The running host: the library, loaded and initialised, and the procedures started from it.
#pragma once

#include "desktop/desktop.h"
#include "frame/vorn1.h"
#include "host/session.h"
#include "host/system_shell.h"

namespace vorn {

// What a test or a tool puts in place of the real thing. Each must outlive the application.
struct Replacements {
    const Clock* clock = nullptr;
    Shell* shell = nullptr;
    IniClass* settings = nullptr;
};

// Whether the user is asked for what a procedure expects from its caller even when the globals hold it.
enum class Asking { whenMissing, always };

// Belongs to the GUI thread, and needs a QApplication. Destroying it ends the procedures that still run.
class Application {
public:
    using Body = std::function<Response(Context&)>;
    using OnFinished = std::function<void(Response)>;

    explicit Application(Session session, const Replacements& replacements = {});
    ~Application();

    Session& session() { return session_; }
    Desktop& desktop() { return desktop_; }
    int proceduresRunning() const { return proceduresRunning_; }

    // Starts an export as its menu entry does. Throws UsageError when there is none of that name.
    std::shared_ptr<WindowStack> run(std::string_view procedure, Request request = Request::none,
        OnFinished onFinished = {}, Asking asking = Asking::whenMissing);
    // Starts `body` on a thread of its own, with a connection of its own and a copy of the globals, and
    // returns at once. When it has ended, the session takes over the globals that it changed and `onFinished`
    // is called. A failure is shown to the user and counts as cancelled.
    std::shared_ptr<WindowStack> start(
        Body body, Request request = Request::none, OnFinished onFinished = {});

private:
    Session session_;
    Clock systemClock_;
    SystemShell systemShell_;
    const Clock& clock_;
    Shell& shell_;
    Vorn1 library_;
    Desktop desktop_;
    int proceduresRunning_ = 0;
};

// Throws UsageError when there is none of that name.
const Export& exportNamed(std::string_view procedure);

} // namespace vorn
