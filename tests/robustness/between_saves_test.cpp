// Closing or opening a period and moving the closing date wait for the save that is under way, and a save
// waits for them, so that no save straddles them: what a save found of its period when it began still holds
// when it writes.
#include "robustness/clerk.h"
#include "robustness/operations.h"
#include "support/auditor.h"
#include "support/user.h"

#include <future>
#include <mutex>
#include <thread>

namespace vorn {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// Holds the first statement of the user's that begins so, until it is released.
class Hold {
public:
    Hold(User& user, std::string beginning) : user_(user)
    {
        user.watch = [this, beginning = std::move(beginning), holding = true](
                         std::string_view statement) mutable {
            if (holding && statement.starts_with(beginning)) {
                holding = false;
                held_.set_value();
                released_.get_future().wait();
            }
        };
    }
    ~Hold()
    {
        release();
        user_.watch = nullptr;
    }

    bool awaitHeld() { return held_.get_future().wait_for(60s) == std::future_status::ready; }
    void release()
    {
        std::call_once(released, [this] { released_.set_value(); });
    }

private:
    User& user_;
    std::promise<void> held_;
    std::promise<void> released_;
    std::once_flag released;
};

// Something done at another workstation.
struct Act {
    // From the menu to the brink.
    Texts approach;
    std::string act;
    // What the act changes.
    std::string state;
};

struct WhileHeld {
    // `state` as it stood once the act was done, or waited for its turn.
    std::string state;
    // What the other workstation was told in the end.
    Texts told;
};

class BetweenSaves : public AtTheDesk {
protected:
    BetweenSaves() { loadSample(); }

    // Returns once the other workstation is at the brink. It acts when the statement is held, and releases it
    // once the act is done or waits for its turn.
    std::future<WhileHeld> alongside(const Act& other, Hold& hold)
    {
        auto brink = std::make_shared<std::promise<void>>();
        std::future<void> atTheBrink = brink->get_future();
        std::future<WhileHeld> done = std::async(std::launch::async, [this, other, brink, &hold] {
            try {
                const std::unique_ptr<Connection> watching = database.connect();
                DriveProcess program(database.location());
                program.clerk.does(other.approach);
                program.clerk.takeTold();
                brink->set_value();
                if (!hold.awaitHeld())
                    throw std::runtime_error("the statement was never held");
                const std::string before = watching->scalar(other.state).text();
                program.send(other.act);
                WhileHeld seen{duringTheHold(*watching, other.state, before), {}};
                hold.release();
                program.clerk.sees(program.receive());
                program.clerk.dismisses();
                seen.told = program.clerk.takeTold();
                return seen;
            } catch (...) {
                hold.release();
                throw;
            }
        });
        atTheBrink.wait();
        if (done.wait_for(0s) == std::future_status::ready)
            done.get();
        return done;
    }

    void restore()
    {
        db.execute("UPDATE CPC SET CERRADO = CASE WHEN MES = '01' AND ANO = '2025' THEN 1 ELSE 0 END "
                   "WHERE COMPANIA = '01'");
        db.execute("UPDATE VCT SET FCIERRE = ? WHERE COMPANIA = '01'", {Date(2025, 12, 31)});
    }

private:
    // A turn on the server is an advisory lock of the books' schema; SQLite shows nobody waiting for its
    // file, so there the act is given a second to land if it can.
    std::string duringTheHold(Connection& db, const std::string& state, const std::string& before) const
    {
        const bool seesTurns = GetParam() == Engine::postgresql;
        const std::string waiting =
            "SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted "
            "AND classid = hashtext(current_schema())::oid";
        const auto deadline = std::chrono::steady_clock::now() + (seesTurns ? 20s : 1s);
        while (std::chrono::steady_clock::now() < deadline && db.scalar(state).text() == before &&
            !(seesTurns && db.scalar(waiting).integer() > 0))
            std::this_thread::sleep_for(10ms);
        return db.scalar(state).text();
    }
};
VORN_ON_BOTH_ENGINES(BetweenSaves);

TEST_P(BetweenSaves, APeriodClosesOpensOrPassesTheClosingDateOnlyOnceTheSaveUnderWayHasEnded)
{
    const std::vector<std::pair<std::string, Act>> changes{
        {"closing December",
            {{"run SlcCPCg", "row ?BROWSE:1 12"}, "press ?Cerrar",
                "SELECT CERRADO FROM CPC WHERE COMPANIA = '01' AND ANO = '2025' AND MES = '12'"}},
        {"opening January",
            {{"run SlcCPCg", "row ?BROWSE:1 1"}, "press ?Abrir",
                "SELECT CERRADO FROM CPC WHERE COMPANIA = '01' AND ANO = '2025' AND MES = '01'"}},
        {"moving the closing date back",
            {{"run BrwVCT", "press ?Change:2", "type ?VCT:FCIERRE 30.11.2025", "press ?OK"}, "press Yes",
                "SELECT FCIERRE FROM VCT WHERE COMPANIA = '01'"}},
    };
    user.run("BrwMCP");
    user.key("F2");
    user.row("?BROWSE:1", 12);
    user.key("Enter");
    user.press("?Insert:2");
    user.type("?MCP:COMPROBANTE", "AJ");
    user.press("?OK");

    for (int amount = 501; const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        restore();
        const std::string before = db.scalar(change.state).text();
        Hold afterTheCheckOfThePeriod(user, "INSERT INTO MCH");
        std::future<WhileHeld> other = alongside(change, afterTheCheckOfThePeriod);
        user.press("?Insert");
        user.type("?MCH:CUENTA", "613505");
        user.type("?MCH:VALOR", std::to_string(amount));
        user.choose("?MCH:TIPO", "DB");
        user.press("?OK");
        // The next form of the run opens on the period as the change left it.
        if (!user.message().empty())
            user.press("OK");
        if (user.procedure() == "FrmMCH")
            user.key("Escape");

        const auto [during, told] = other.get();
        EXPECT_EQ(during, before) << "while the save was under way";
        EXPECT_NE(db.scalar(change.state).text(), before) << "once it was over";
        EXPECT_THAT(told, IsEmpty());
        EXPECT_EQ(db.scalar(fmt::format("SELECT COUNT(*) FROM MCH WHERE VALOR = {} AND MES = '12'", amount++))
                      .integer(),
            1)
            << "the save, which had its turn";
    }
    restore();
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(BetweenSaves, ASaveThatWaitedForTheClosingOfItsPeriodIsRefused)
{
    const std::string line = "SELECT COUNT(*) FROM MCH WHERE VALOR = 601";
    const Act save{journalOf(12) + newHeader("AJ", 12) + Texts{"press ?OK", "press ?Insert"} +
            typedLine("613505", "DB", 601),
        "press ?OK", line};
    user.run("SlcCPCg");
    user.row("?BROWSE:1", 12);
    {
        Hold whileClosing(user, "UPDATE CPC");
        std::future<WhileHeld> other = alongside(save, whileClosing);
        user.press("?Cerrar");
        EXPECT_EQ(user.message(), "");
        const auto [during, told] = other.get();
        EXPECT_EQ(during, "0") << "the save, while the period was being closed";
        EXPECT_THAT(told, ElementsAre("Periodo Cerrado 202512"));
    }
    EXPECT_EQ(user.current("?BROWSE:1", "Cerrado"), "1");
    EXPECT_THAT(rows(line), ElementsAre("0"));
    EXPECT_THAT(audit(db), IsEmpty());
}

} // namespace
} // namespace vorn
