/*
 * Works vorn-drive as a user would, one command and one JSON answer at a time. Each answer goes
 * through sees(), which records the procedure in front, the button that clears it and the texts
 * told so far. The closing loops steer by that state alone. DriveProcess runs the built program as
 * a child and gives its clerk a function that sends a command and waits for the reply.
 */
#include "robustness/clerk.h"

#include "host/books.h"
#include "platform/runtime/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fmt/core.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace vorn {
namespace {

// More boxes or windows than this in a row will never end.
constexpr int patience = 40;

std::string textOf(const QJsonValue& value)
{
    return value.toString().toStdString();
}

} // namespace

void Clerk::does(const std::string& command)
{
    try {
        sees(line_(command));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("{} in {}: {}\n{}", command, procedure_, error.what(), join(told_, "\n")));
    }
}

void Clerk::does(const Texts& commands)
{
    for (const std::string& command : commands)
        does(command);
}

void Clerk::sees(const std::string& answer)
{
    const QJsonDocument sight = QJsonDocument::fromJson(QByteArray::fromStdString(answer));
    // An error leaves before the fields change, so the message that does() builds names the
    // procedure in which the command was given.
    if (sight["error"].isString())
        throw std::runtime_error(textOf(sight["error"]));
    procedure_ = textOf(sight["procedure"]);
    for (const QJsonValue& log : sight["opened"].toArray())
        told_.push_back(contentsOf(textOf(log)));

    wayOut_.clear();
    if (const QJsonValue box = sight["message"]; box.isObject()) {
        told_.push_back(textOf(box["text"]));
        wayOut_ = textOf(box["buttons"][0]);
    } else if (sight["controls"]["?WEX:DESTINO"].isObject()) {
        wayOut_ = "?CANCEL";
    } else if (sight["controls"]["?PRINT"].isObject()) {
        wayOut_ = "?CLOSE";
    }
}

void Clerk::dismisses()
{
    for (int boxes = 0; !wayOut_.empty(); ++boxes) {
        if (boxes == patience)
            throw std::runtime_error("the messages never end: " + join(told_, "\n"));
        does("press " + wayOut_);
    }
}

void Clerk::closesEveryWindow()
{
    // The comma runs dismisses() before each look at procedure_, since Escape may itself raise a
    // box.
    for (int windows = 0; dismisses(), !procedure_.empty(); ++windows) {
        if (windows == patience)
            throw std::runtime_error(procedure_ + " cannot be closed");
        does("key Escape");
    }
}

DriveProcess::DriveProcess(const std::string& books)
{
    const QString home = QString::fromStdString(home_ / "");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"HOME", "TMPDIR", "XDG_CONFIG_HOME"})
        environment.insert(variable, home);
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(home);
    // This runs in the child between fork and exec, and both settings survive the exec. The death
    // signal follows the thread that forked, not the whole parent process, so that thread must
    // outlive the program.
    process_.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_IGN);      // a write beyond `limitFiles` only fails
        ::prctl(PR_SET_PDEATHSIG, SIGKILL); // it does not outlive a test that times out
    });
    process_.start(
        QString::fromStdString(installedPath("bin/vorn-drive")), {"--db", QString::fromStdString(books)});
}

void DriveProcess::send(const std::string& command)
{
    process_.write((command + '\n').c_str());
    process_.waitForBytesWritten();
}

std::string DriveProcess::receive()
{
    // The two minutes start anew with each piece that arrives. A whole line already buffered is
    // returned even if the program has died since.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(120'000))
            throw std::runtime_error("no answer: " + process_.readAllStandardError().toStdString());
    }
    return process_.readLine().toStdString();
}

bool DriveProcess::kill()
{
    process_.kill();
    process_.waitForFinished();
    // A line still unread here is an answer that was written before the kill and that nobody has
    // received.
    return process_.canReadLine();
}

void DriveProcess::limitFiles(std::optional<std::size_t> bytes)
{
    const auto id = static_cast<pid_t>(process_.processId());
    rlimit limit{};
    ::prlimit(id, RLIMIT_FSIZE, nullptr, &limit);
    // Only the soft limit moves. The hard one stays, so an empty value can raise the soft one back
    // to it.
    limit.rlim_cur = bytes.value_or(limit.rlim_max);
    if (::prlimit(id, RLIMIT_FSIZE, &limit, nullptr) != 0)
        throw std::system_error(errno, std::generic_category(), "prlimit");
}

} // namespace vorn
