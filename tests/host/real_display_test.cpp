// The program itself, on an X server, typed into from outside.
#include "host/program.h"
#include "support/books.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gmock/gmock.h>

namespace vorn {
namespace {

using namespace testing;

class RealDisplay : public testing::Test {
protected:
    void SetUp() override
    {
        server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1366x768x24"});
        ASSERT_TRUE(server_.waitForReadyRead(patience)) << "Xvfb did not start";
        vorn.environment.insert("DISPLAY", ":" + server_.readLine().trimmed());
    }

    void TearDown() override
    {
        server_.terminate();
        server_.waitForFinished();
    }

    static bool eventually(const std::function<bool()>& holds)
    {
        for (const QDeadlineTimer deadline(patience); !deadline.hasExpired(); QThread::msleep(20)) {
            if (holds())
                return true;
        }
        return false;
    }

    // What it printed; nothing when it failed, as a search does when a window closes under it.
    std::optional<QString> tryXdotool(const QStringList& arguments)
    {
        QProcess tool;
        tool.setProcessEnvironment(vorn.environment);
        tool.start("xdotool", arguments);
        if (!tool.waitForFinished(patience) || tool.exitCode() != 0)
            return std::nullopt;
        return tool.readAllStandardOutput().trimmed();
    }

    void xdotool(const QStringList& arguments)
    {
        ASSERT_TRUE(tryXdotool(arguments)) << qPrintable(arguments.join(' '));
    }

    // There is no window manager to hand the keyboard to a window.
    void turnTo(const QString& title)
    {
        const QStringList search = {"search", "--onlyvisible", "--name", title, "windowfocus", "--sync"};
        ASSERT_TRUE(eventually([&] { return tryXdotool(search).has_value(); })) << qPrintable(title);
    }

    Program vorn;

private:
    static constexpr int patience = 60'000;
    QProcess server_;
};

TEST_F(RealDisplay, AParameterIsChangedFromTheMenuByKeyboardAlone)
{
    vorn.start({});
    ASSERT_NO_FATAL_FAILURE(turnTo("^Vorn - Contabilidad$"));
    xdotool({"key", "alt+p", "p"});
    ASSERT_NO_FATAL_FAILURE(turnTo("^Par.*metros$"));
    const auto list = tryXdotool({"getwindowfocus"});
    // All at once, before the form has had the time to open.
    xdotool({"type", "--delay", "0", "\r30.06.2026\tXY\r"});

    const auto db = connect(vorn.inHome(".local/share/vorn/libros.db"));
    const auto parameters = [&] {
        return rowTexts(*db, "SELECT FCIERRE, CBTEPRECIERRE FROM VCT ORDER BY COMPANIA")[0];
    };
    eventually([&] { return parameters() != "20251231|PC"; });
    EXPECT_EQ(parameters(), "20260630|XY");
    EXPECT_TRUE(eventually([&] { return tryXdotool({"getwindowfocus"}) == list; }))
        << "the form gives the keyboard back";

    turnTo("^Vorn - Contabilidad$");
    xdotool({"key", "ctrl+q"});
    turnTo("^Salir$");
    xdotool({"key", "alt+s"});
    EXPECT_EQ(vorn.wait().code, 0);
}

// Started from a launcher, what the program writes on its standard error reaches nobody.
TEST_F(RealDisplay, BooksThatDoNotOpenAreToldInAMessageBox)
{
    vorn.start({"--db", "postgresql://ana:secreto@127.0.0.1:1/libros"});
    ASSERT_NO_FATAL_FAILURE(turnTo("^Vorn$"));
    xdotool({"key", "Return"});
    const auto ending = vorn.wait();
    EXPECT_EQ(ending.code, 1);
    EXPECT_THAT(ending.errors,
        AllOf(HasSubstr("No se puede conectar con postgresql://ana@127.0.0.1:1/libros"),
            Not(HasSubstr("secreto"))));
}

} // namespace
} // namespace vorn
