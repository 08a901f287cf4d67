// A PostgreSQL server that a test may stop without hurting the others.
#pragma once

#include "support/files.h"

#include <QProcess>

namespace vorn {

// While it lives, it is where a TestDatabase is made.
class OwnServer {
public:
    OwnServer();
    ~OwnServer();

    // Returns once it takes connections.
    void start();
    // SIGINT is an administrator's stop; SIGQUIT is as good as a crash.
    void stop(int signal);
    // From now on every role but the one that made it signs in with a password, over the socket as well.
    void requirePasswords();
    // Of the database `postgres`, for that role.
    std::string addressFor(std::string_view role) const;

private:
    void launch(const std::string& program, const QStringList& arguments);

    ScratchFolder folder_;
    std::string host_;
    std::string address_;
    QByteArray usualAddress_;
    QProcess process_;
};

} // namespace vorn
