// Someone who works the program by vorn-drive's commands, be it in this process or in one of its own.
#pragma once

#include "drive/sight.h"
#include "support/files.h"

#include <QProcess>

#include <chrono>
#include <functional>

namespace vorn {

class Clerk {
public:
    // Takes a command, and answers vorn-drive's line of JSON.
    using Line = std::function<std::string(const std::string& command)>;

    explicit Clerk(Line line) : line_(std::move(line)) {}

    // Throws when a user could not have done that.
    void does(const std::string& command);
    void does(const Texts& commands);
    void sees(const std::string& answer);
    // Answers the messages and leaves the report's windows, until an ordinary window or none is in front.
    void dismisses();
    void closesEveryWindow();

    // Of the top window; empty when there is none.
    const std::string& procedure() const { return procedure_; }
    // The messages and run logs since the last call.
    Texts takeTold() { return std::exchange(told_, {}); }

private:
    Line line_;
    std::string procedure_;
    std::string wayOut_; // the button that dismisses what is in front
    Texts told_;
};

// The built vorn-drive, with a home and a temporary folder of its own. Used by the thread that made it.
class DriveProcess {
public:
    explicit DriveProcess(const std::string& books);
    ~DriveProcess() { kill(); }

    void send(const std::string& command);
    // Throws when the program has died or hangs.
    std::string receive();
    // With SIGKILL. Answers whether it had answered the last command by then.
    bool kill();
    // From now on no file of this process grows beyond that size, as on a full disk.
    void limitFiles(std::optional<std::size_t> bytes);

    Clerk clerk{[this](const std::string& command) { return send(command), receive(); }};

private:
    ScratchFolder home_;
    QProcess process_;
};

} // namespace vorn
