// The host without its main window: starts procedures as the menu does, and hands each to a driver.
#pragma once

#include "drive/driver.h"
#include "host/application.h"

#include <utility>

namespace vorn {

class Workstation : private Shell {
public:
    // Needs a QApplication. Whatever `replacements` says, files handed to the shell are only recorded.
    explicit Workstation(Session session, Replacements replacements = {});

    Session& session() { return application_.session(); }

    void run(const std::string& procedure, Request request);
    void start(Application::Body body, Request request);

    // Of the procedure started last. Throws DriveError before the first.
    Driver& driver();
    bool started() const { return !procedures_.empty(); }
    std::optional<Response> response() const;
    // Turns back to the procedure that was open before those that have ended, if there is one.
    void leaveEnded();

    // Since the last call.
    Texts takeOpenedFiles() { return std::exchange(opened_, {}); }

private:
    struct Procedure {
        Driver driver;
        std::shared_ptr<Response> response;
    };

    void follow(const std::function<std::shared_ptr<WindowStack>(Application::OnFinished)>& start);
    int open(const std::string& path) override;

    Texts opened_; // written while the driver waits, read while the procedure does
    std::vector<Procedure> procedures_;
    Application application_;
};

} // namespace vorn
