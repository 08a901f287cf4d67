// A workstation whose server stops and starts again while its windows stand open.
#include "dictionary/books.h"
#include "robustness/clerk.h"
#include "robustness/operations.h"
#include "robustness/own_server.h"
#include "support/auditor.h"
#include "support/books.h"
#include "support/user.h"

#include <gmock/gmock.h>

#include <csignal>

namespace vorn {
namespace {

using namespace testing;

// Members are made in the order of their declaration and destroyed in reverse, so the server runs
// before the database is made on it and outlasts the database, the user and the clerk.
class RestartedServer : public TestWithParam<Engine> {
protected:
    RestartedServer()
    {
        const auto db = database.connect();
        createTestBooks(*db);
        loadBooks(*db, sampleFolder());
    }

    // Connects anew at each call, since a connection opened before a restart would have died with
    // the old server.
    Texts linesOf(int amount)
    {
        return rowTexts(
            *database.connect(), fmt::format("SELECT CUENTA, TIPO FROM MCH WHERE VALOR = {}", amount));
    }

    OwnServer server;
    const TestDatabase database{GetParam()};
    User user{database};
    Clerk clerk{[this](const std::string& command) { return user.obey(command); }};
};
INSTANTIATE_TEST_SUITE_P(, RestartedServer, Values(Engine::postgresql), PrintToStringParamName());

// Without the server nothing can have changed, so nothing is to be checked; and no window need be closed.
const auto toldOnlyThatTheServerIsAway = ElementsAre(AllOf(HasSubstr("conexión"),
    Not(HasSubstr("Cierre esta ventana")), Not(HasSubstr("compruebe")), Not(HasSubstr("contraseña"))));

TEST_P(RestartedServer, IsReachedAgainAtTheNextAction)
{
    clerk.does(journalOf(3) + Texts{"type ?MCP:COMPROBANTE CE", "press ?Insert"});

    // Stopped as an administrator does, and as a crash does, while the journal stands open.
    for (const auto& [signal, amount] : {std::pair{SIGINT, 4321}, {SIGQUIT, 4322}}) {
        SCOPED_TRACE(signal == SIGINT ? "stopped" : "crashed");
        // The line is typed while the server is up, so OK is the first command given after the
        // restart.
        clerk.does(typedLine("613505", "DB", amount));
        server.stop(signal);
        server.start();
        clerk.does("press ?OK");
        EXPECT_THAT(clerk.takeTold(), IsEmpty());
        EXPECT_EQ(user.action(), "Adiciona Movimiento") << "ready for the next line";
        // Each round has an amount of its own, so exactly one row shows that the line was neither
        // lost nor saved twice.
        EXPECT_THAT(linesOf(amount), ElementsAre("613505|DB"));
    }
    clerk.closesEveryWindow();
    EXPECT_THAT(audit(*database.connect()), IsEmpty());
}

TEST_P(RestartedServer, DownAtAceptarLeavesTheFormWithWhatWasTypedToBeSavedOnceItIsBack)
{
    clerk.does(
        journalOf(3) + Texts{"type ?MCP:COMPROBANTE CE", "press ?Insert"} + typedLine("613505", "DB", 4323));
    server.stop(SIGINT);
    clerk.does("press ?OK");
    // Taking the messages also empties the list, which lets the later check for silence see only
    // what the second OK brings.
    EXPECT_THAT(clerk.takeTold(), toldOnlyThatTheServerIsAway);
    clerk.dismisses();
    EXPECT_EQ(user.procedure(), "FrmMCH");
    // The amount was typed as 4323 and is shown formatted; it must still be there after the failed
    // save.
    EXPECT_EQ(user.text("?MCH:VALOR"), "4,323.00");
    EXPECT_EQ(user.text("?MCH:CUENTA"), "613505");

    // Nothing is typed again from here on: the second OK has to save what the form kept.
    server.start();
    clerk.does("press ?OK");
    EXPECT_THAT(clerk.takeTold(), IsEmpty());
    EXPECT_THAT(linesOf(4323), ElementsAre("613505|DB"));
    clerk.closesEveryWindow();
    EXPECT_THAT(audit(*database.connect()), IsEmpty());
}

TEST_P(RestartedServer, DownIsToldAtAMenuChoiceAsNoLostChange)
{
    // The journal is opened and closed once while the server is up, so the failure below meets a
    // program that had already reached its books.
    clerk.does(journalOf(3));
    clerk.closesEveryWindow();
    server.stop(SIGINT);
    clerk.does("run BrwMCP");
    EXPECT_THAT(clerk.takeTold(), toldOnlyThatTheServerIsAway);
    clerk.closesEveryWindow();

    // The same program must recover without being started again.
    server.start();
    clerk.does(journalOf(3));
    EXPECT_THAT(clerk.takeTold(), IsEmpty());
    EXPECT_EQ(user.procedure(), "BrwMCP");
}

} // namespace
} // namespace vorn
