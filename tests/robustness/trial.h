// One writing operation on the sample company, tried again and again from the same books with something going
// wrong each time.
#pragma once

#include "robustness/clerk.h"
#include "robustness/operations.h"
#include "support/database.h"

#include <map>

namespace vorn {

class Trial {
public:
    // Makes the books, and carries the operation out once undisturbed to learn what it leaves and says.
    Trial(const TestDatabase& database, Operation operation);

    // Puts the books back as they were before the operation.
    void restore();
    // So that whoever opens the books next has to recover them.
    void disconnect() { db_.reset(); }
    Connection& db();

    // What the command that writes took when undisturbed.
    std::chrono::microseconds duration() const { return duration_; }
    void approach(Clerk& clerk) const;
    // Gives all the commands that come before the one that writes.
    void leadUp(Clerk& clerk) const;

    enum class Outcome { untouched, partial, complete };
    // Fails the test unless the books are whole.
    Outcome judge();
    // Also unless they agree with what the user was told.
    Outcome judge(const Texts& told);
    bool isUnusual(const Texts& told) const;

private:
    using Tables = std::map<std::string, std::vector<Row>>;

    Tables read();
    void expectWholePieces(const Tables& now);

    const TestDatabase& database_;
    std::unique_ptr<Connection> db_;
    Operation operation_;
    Tables arranged_;
    Tables before_; // at the brink
    Texts beforeDigest_;
    Texts faultsBefore_;
    Tables complete_;
    Texts completeDigest_;
    Texts usuallyTold_;
    std::chrono::microseconds duration_{};
};

using EngineAndOperation = std::tuple<Engine, Operation>;
std::string caseName(const testing::TestParamInfo<EngineAndOperation>& info);

} // namespace vorn

#define VORN_FOR_EVERY_OPERATION(Suite, ...)                                                                 \
    INSTANTIATE_TEST_SUITE_P(, Suite,                                                                        \
        testing::Combine(testing::Values(__VA_ARGS__), testing::ValuesIn(::vorn::writingOperations())),      \
        ::vorn::caseName)
