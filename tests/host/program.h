// Starts the built vorn as a user would, in a home folder of its own and without a display.
#pragma once

#include "host/books.h"

#include <QProcess>
#include <QTemporaryDir>

namespace vorn {

class Program {
public:
    struct Ending {
        int code = -1; // also after a crash or a hang
        std::string output;
        std::string errors;
    };

    Program()
    {
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        environment.insert("HOME", home_.path());
        environment.insert("LANG", "C.UTF-8");
        for (const QString& variable : QProcessEnvironment::systemEnvironment().keys())
            if (variable.startsWith("PG") || variable.endsWith("SAN_OPTIONS"))
                environment.insert(variable, qEnvironmentVariable(qPrintable(variable)));
    }

    std::string inHome(const std::string& name) const { return home_.path().toStdString() + "/" + name; }

    void start(const std::vector<std::string>& arguments)
    {
        QStringList list;
        for (const std::string& argument : arguments)
            list << QString::fromStdString(argument);
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(home_.path());
        process_.start(QString::fromStdString(installedPath("bin/vorn")), list);
    }

    Ending wait()
    {
        const bool ended = process_.waitForFinished(120'000) && process_.exitStatus() == QProcess::NormalExit;
        return {ended ? process_.exitCode() : -1, process_.readAllStandardOutput().toStdString(),
            process_.readAllStandardError().toStdString()};
    }

    Ending run(const std::vector<std::string>& arguments) { return start(arguments), wait(); }

    QProcessEnvironment environment;

private:
    QTemporaryDir home_;
    QProcess process_;
};

} // namespace vorn
