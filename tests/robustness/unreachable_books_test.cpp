// What the box says of books on a server that do not open, for each reason that a workstation meets.
#include "host/main_window.h"
#include "robustness/own_server.h"
#include "support/database.h"
#include "support/user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace vorn {
namespace {

using namespace testing;
namespace fs = std::filesystem;

std::string boxTextFor(const std::string& address)
{
    try {
        connect(address);
    } catch (const SqlError& error) {
        needQtApplication();
        QString text;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        tellBooksDidNotOpen(error);
        return text.toStdString();
    }
    return "opened";
}

class UnreachableBooks : public TestWithParam<Engine> {};
INSTANTIATE_TEST_SUITE_P(, UnreachableBooks, Values(Engine::postgresql), PrintToStringParamName());

TEST_P(UnreachableBooks, AreToldWhatStandsInTheWay)
{
    // A throwaway server's surroundings may give a password of their own.
    const QByteArray password = qgetenv("PGPASSWORD");
    qunsetenv("PGPASSWORD");
    const auto restore = qScopeGuard([&] { password.isNull() || qputenv("PGPASSWORD", password); });
    OwnServer server;
    server.requirePasswords();
    connect(server.addressFor("vorn"))->execute("CREATE ROLE ana LOGIN PASSWORD 'secreta'");
    const ScratchFolder home;
    const std::string passwords = home / "pgpass";
    const std::string ana = server.addressFor("ana") + "?passfile=" + passwords;
    const auto write = [&](const std::string& line, fs::perms permissions) {
        std::ofstream(passwords) << line << '\n';
        fs::permissions(passwords, permissions);
    };
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    const auto passwordAdvice = HasSubstr("La contraseña va en " + passwords);

    // libpq passes over a file that others may read, and says so only on the terminal.
    write("*:*:*:ana:secreta", ownerOnly | fs::perms::group_read | fs::perms::others_read);
    EXPECT_THAT(boxTextFor(ana),
        AllOf(
            HasSubstr(fmt::format("El archivo {} no se usa porque otros usuarios pueden leerlo", passwords)),
            HasSubstr("chmod 600 " + passwords), Not(passwordAdvice)));
    fs::permissions(passwords, ownerOnly);
    EXPECT_EQ(boxTextFor(ana), "opened");

    write("*:*:*:otra:secreta", ownerOnly);
    EXPECT_THAT(boxTextFor(ana), AllOf(passwordAdvice, Not(HasSubstr("chmod"))));
    write("*:*:*:ana:otra", ownerOnly);
    EXPECT_THAT(boxTextFor(ana),
        AllOf(HasSubstr("Quien administra el servidor sabe si ese usuario y esa "
                        "contraseña son los suyos"),
            Not(passwordAdvice)));

    // A server that is not running has nothing to say of passwords.
    server.stop(SIGINT);
    for (const std::string& address : {ana, server.addressFor("vorn")})
        EXPECT_THAT(boxTextFor(address),
            AllOf(HasSubstr("El servidor no responde: no está en marcha"), Not(HasSubstr("contraseña")),
                Not(HasSubstr("pgpass"))));
}

} // namespace
} // namespace vorn
