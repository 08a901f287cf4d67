// The real program when it is killed, when its server stops, and when its disk is full.
#include "robustness/own_server.h"
#include "robustness/trial.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <thread>

namespace vorn {
namespace {

using namespace testing;
using enum Trial::Outcome;

// Gives the mishap tests their operation and a moment to strike. The generator is seeded from the
// operation's name, so repeated runs draw the same fractions.
class Mishap : public TestWithParam<EngineAndOperation> {
protected:
    // Returns at a random moment of the command that writes. Each round has its own share of that time.
    void startWriting(DriveProcess& program, const Trial& trial, int round, int rounds)
    {
        trial.leadUp(program.clerk);
        // The answer is not read here: the caller must receive it or kill the program. With 4
        // rounds, round 1 returns between 25% and 50% of trial.duration().
        program.send(operation.act.back());
        std::this_thread::sleep_for(
            trial.duration() * (round + std::uniform_real_distribution()(random)) / rounds);
    }

    const Engine engine = std::get<Engine>(GetParam());
    const Operation operation = std::get<Operation>(GetParam());
    std::mt19937 random{static_cast<unsigned>(std::hash<std::string>()(operation.name))};
};

class Killed : public Mishap {};
VORN_FOR_EVERY_OPERATION(Killed, Engine::sqlite, Engine::postgresql);

TEST_P(Killed, LeavesWholeBooksWithAllThatTheUserSawSaved)
{
    // With 19 operations, 100 / 19 + 1 gives 6 timed rounds, and the loop adds a seventh.
    const int rounds = 100 / int(writingOperations().size()) + 1;
    const TestDatabase database(engine);
    Trial trial(database, operation);
    for (int round = 0; round <= rounds; ++round) {
        trial.restore();
        trial.disconnect();
        DriveProcess program(database.location());
        startWriting(program, trial, round % rounds, rounds);
        // The last round is killed the moment that the user sees the work done.
        if (round == rounds)
            program.receive();
        // kill() stands first so that it runs in the last round too. That round has already read
        // its answer, so kill() finds none left and the second condition must say that it was
        // seen.
        const bool seen = program.kill() || round == rounds;

        const Trial::Outcome outcome = trial.judge();
        EXPECT_TRUE(outcome == complete || !seen) << "round " << round;
    }
}

class StoppedServer : public Mishap {};
VORN_FOR_EVERY_OPERATION(StoppedServer, Engine::postgresql);

TEST_P(StoppedServer, IsToldAndTheWindowsCanBeClosed)
{
    OwnServer server;
    const TestDatabase database(engine);
    Trial trial(database, operation);
    DriveProcess program(database.location());
    // The command was sent without does(), so its answer is fetched and handed to the clerk here,
    // once the server is back.
    const auto restartAndJudge = [&] {
        trial.disconnect();
        server.start();
        program.clerk.sees(program.receive());
        program.clerk.closesEveryWindow();
        return trial.judge(program.clerk.takeTold());
    };

    trial.restore();
    trial.leadUp(program.clerk);
    server.stop(SIGQUIT);
    program.send(operation.act.back());
    EXPECT_EQ(restartAndJudge(), untouched);

    // PostgreSQL takes SIGINT as a fast shutdown that aborts open transactions, and SIGQUIT as an
    // immediate one that leaves recovery to the next start. Either may come before or after the
    // commit, so the outcome is not compared.
    for (int round = 0; const int signal : {SIGINT, SIGQUIT}) {
        trial.restore();
        startWriting(program, trial, round++, 2);
        server.stop(signal);
        restartAndJudge();
    }
}

// Only for SQLite, where the limited process writes the database file itself.
class FullDisk : public Mishap {};
VORN_FOR_EVERY_OPERATION(FullDisk, Engine::sqlite);

// With no room, not even the run log can be written.
TEST_P(FullDisk, IsToldAndTheWorkIsDoneOnceThereIsRoom)
{
    const TestDatabase database(engine);
    Trial trial(database, operation);
    DriveProcess program(database.location());
    Clerk& clerk = program.clerk;
    // The room grows 0, 6000, 24000, 78000 and so on until the work completes.
    for (std::size_t room = 0; !HasFailure(); room = room * 3 + 6000) {
        SCOPED_TRACE(fmt::format("{} bytes of room", room));
        trial.restore();
        trial.approach(clerk);
        // The limit is on a file's whole size, so the write-ahead log is emptied first; what the
        // restore left in it would use up the room.
        trial.db().execute("PRAGMA wal_checkpoint(TRUNCATE)");
        const std::string window = clerk.procedure();

        program.limitFiles(room);
        clerk.does(operation.act);
        clerk.dismisses();
        program.limitFiles({});

        const Trial::Outcome outcome = trial.judge(clerk.takeTold());
        if (outcome == complete) {
            EXPECT_GT(room, 0);
            break;
        }
        ASSERT_EQ(clerk.procedure(), window) << "the window is gone, with what was typed";
        if (outcome == untouched && !operation.piecewise) {
            clerk.does(operation.act);
            clerk.dismisses();
            EXPECT_EQ(trial.judge(clerk.takeTold()), complete) << "at the second try";
        }
        clerk.closesEveryWindow();
    }
}

} // namespace
} // namespace vorn
