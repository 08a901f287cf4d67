/*
 * Runs a private PostgreSQL server in a scratch folder and points an environment variable at it
 * for as long as the object lives. The constructor makes the cluster, starts it and publishes its
 * address; the destructor stops it and puts the earlier value back. Both initdb and the server go
 * through one QProcess, so the first must have ended before the second is launched, and both share
 * its working folder, user and log.
 */
#include "robustness/own_server.h"

#include "platform/sql/connection.h"

#include <fmt/core.h>

#include <csignal>
#include <fstream>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace vorn {
namespace {

constexpr const char* addressVariable = "VORN_TEST_POSTGRESQL";

} // namespace

OwnServer::OwnServer() : usualAddress_(qgetenv(addressVariable))
{
    // The path has to end in a separator, because the name of the log is appended to it directly.
    const QString folder = QString::fromStdString(folder_ / "");
    // A slash would end the host part of the URI, so the socket folder is encoded: "/tmp/x/"
    // becomes "%2Ftmp%2Fx%2F".
    host_ = folder.toUtf8().toPercentEncoding().toStdString();
    address_ = addressFor("vorn");

    // PostgreSQL refuses to run as root.
    const uid_t owner = ::geteuid() == 0 ? ::getpwnam("postgres")->pw_uid : ::geteuid();
    if (::chown(qPrintable(folder), owner, static_cast<gid_t>(-1)) != 0)
        throw std::system_error(errno, std::generic_category(), "chown");
    // This runs in the child before the program is loaded. The user is changed first, because
    // Linux clears the parent-death signal when the effective user changes.
    process_.setChildProcessModifier([owner] {
        if (::setuid(owner) != 0 || ::prctl(PR_SET_PDEATHSIG, SIGQUIT) != 0)
            ::_exit(1);
    });
    process_.setWorkingDirectory(folder);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(folder + "log", QIODevice::Append);

    launch("initdb", {"--username=vorn", "--auth=trust", "--locale=C.UTF-8", "--no-sync", "data"});
    process_.waitForFinished(-1);
    start();
    connect(address_)->execute("CREATE EXTENSION citext");
    qputenv(addressVariable, address_.c_str());
}

OwnServer::~OwnServer()
{
    stop(SIGQUIT);
    usualAddress_.isEmpty() ? qunsetenv(addressVariable) : qputenv(addressVariable, usualAddress_);
}

// What a stopped server had written is still the system's to keep, so nothing need reach the disk.
void OwnServer::start()
{
    launch("postgres", {"-D", "data", "-k", process_.workingDirectory(), "-h", "", "-p", "5432", "-F"});
    // A failed connection waits up to 20 ms and tries again; if the server exits meanwhile, the
    // loop ends and its log goes into the exception.
    while (process_.state() != QProcess::NotRunning) {
        try {
            connect(address_);
            return;
        } catch (const SqlError&) {
            process_.waitForFinished(20);
        }
    }
    throw std::runtime_error("PostgreSQL did not start: " + contentsOf(folder_ / "log"));
}

void OwnServer::stop(int signal)
{
    // The process id is 0 when nothing runs, and kill() with 0 would signal the whole process
    // group of the test.
    if (process_.processId() > 0)
        ::kill(static_cast<pid_t>(process_.processId()), signal);
    process_.waitForFinished(-1);
}

void OwnServer::requirePasswords()
{
    stop(SIGINT);
    // The first matching line decides, so the one for vorn must stand before the one for all.
    std::ofstream(folder_ / "data/pg_hba.conf") << "local all vorn trust\nlocal all all scram-sha-256\n";
    start();
}

std::string OwnServer::addressFor(std::string_view role) const
{
    return fmt::format("postgresql://{}@{}:5432/postgres", role, host_);
}

void OwnServer::launch(const std::string& program, const QStringList& arguments)
{
    const QString programs = QString::fromStdString(outputOf("pg_config --bindir")).trimmed();
    process_.start(programs + '/' + program.c_str(), arguments);
}

} // namespace vorn
