/*
 * Repeats an operation while refusing its first SQL statement, then its second, and so on until a
 * run ends with nothing refused. The watch on the user's statements counts down and throws, and
 * the trial then judges the books and the texts told. After each command the clerk's callback also
 * checks that another connection can open a transaction.
 */
#include "robustness/trial.h"
#include "support/user.h"

namespace vorn {
namespace {

class FailingStatement : public testing::TestWithParam<EngineAndOperation> {};
VORN_FOR_EVERY_OPERATION(FailingStatement, Engine::sqlite, Engine::postgresql);

TEST_P(FailingStatement, IsToldAndLeavesWholeBooks)
{
    const auto& [engine, operation] = GetParam();
    const TestDatabase database(engine);
    Trial trial(database, operation);

    // Zero is unarmed: the countdown passes straight to -1, so restoring and approaching run
    // unhindered.
    int statementsToGo = 0;
    std::string refused;
    User user(database);
    user.watch = [&](std::string_view statement) {
        if (--statementsToGo == 0)
            throw SqlError(SqlError::Kind::other, "10", "disk I/O error", refused = statement);
    };
    Clerk clerk([&](const std::string& command) {
        const std::string answer = user.obey(command);
        EXPECT_NO_THROW(Transaction(trial.db(), "01", std::chrono::seconds(5)))
            << "the books are held while the user reads, after " << command;
        return answer;
    });

    bool reachedTheCommit = false;
    bool triesInTheSameWindow = false;
    std::string window;
    for (int nth = 1; !HasFailure(); ++nth) {
        // After an untouched, all-at-once operation the same window must accept the command again;
        // otherwise books and user start afresh.
        if (!triesInTheSameWindow) {
            user.quit();
            trial.restore();
            trial.approach(clerk);
            window = clerk.procedure();
        }
        ASSERT_EQ(clerk.procedure(), window) << "the window is gone, with what was typed";

        statementsToGo = nth;
        for (const std::string& command : operation.act) {
            if (statementsToGo > 0)
                clerk.does(command);
        }
        clerk.dismisses();
        // Fewer than nth statements ran, so nothing was refused. With five statements, the sixth
        // pass leaves 1 here and ends the loop.
        if (statementsToGo > 0)
            break;

        SCOPED_TRACE(fmt::format("statement {}: {}", nth, refused));
        reachedTheCommit |= refused == "COMMIT";
        const Texts told = clerk.takeTold();
        EXPECT_TRUE(trial.isUnusual(told) || operation.triesAgain) << "the user was not told";
        triesInTheSameWindow = trial.judge(told) == Trial::Outcome::untouched && !operation.piecewise;
    }
    EXPECT_EQ(trial.judge(clerk.takeTold()), Trial::Outcome::complete);
    EXPECT_TRUE(reachedTheCommit);
}

} // namespace
} // namespace vorn
