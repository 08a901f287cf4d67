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

private:
    void launch(const std::string& program, const QStringList& arguments);

    ScratchFolder folder_;
    std::string address_;
    QByteArray usualAddress_;
    QProcess process_;
};

} // namespace vorn
