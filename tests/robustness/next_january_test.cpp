// Every writing operation, once a rebuild has opened the next January.
#include "dictionary/books.h"
#include "robustness/trial.h"
#include "suite/movements.h"
#include "support/auditor.h"
#include "support/books.h"
#include "support/user.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace vorn {
namespace {

using namespace testing;

// Those that leave sound books; the rebuilds' own tests see to next January after those that mend.
std::vector<Operation> onSoundBooks()
{
    std::vector<Operation> operations;
    // Six of the 19 operations mend, so 13 remain, each tried on both engines.
    std::ranges::copy_if(writingOperations(), std::back_inserter(operations),
        [](const Operation& operation) { return !operation.mends; });
    return operations;
}

class NextJanuary : public TestWithParam<EngineAndOperation> {};
INSTANTIATE_TEST_SUITE_P(
    , NextJanuary, Combine(Values(Engine::sqlite, Engine::postgresql), ValuesIn(onSoundBooks())), caseName);

TEST_P(NextJanuary, MovesWithTheOperationAndARebuildAfterwardsChangesNoRow)
{
    const auto& [engine, operation] = GetParam();
    const TestDatabase database(engine);
    const std::unique_ptr<Connection> db = database.connect();
    createTestBooks(*db);
    loadBooks(*db, sampleFolder());
    for (const std::string& statement : operation.arrangement)
        db->execute(statement);
    // The arrangement itself must leave sound books, or a fault found later could not be laid to
    // the operation.
    ASSERT_THAT(audit(*db), IsEmpty());

    User user(database);
    Clerk clerk([&](const std::string& command) { return user.obey(command); });
    // Rows of ?List1 count from the chosen period: from 12, rows 1 and 2 are December and month
    // 13; from 2, twelve rows reach month 13.
    const auto rebuild = [&](int from, int periods) {
        clerk.does(rebuildFrom(from));
        for (int row = 1; row <= periods; ++row)
            clerk.does(fmt::format("row ?List1 {}", row));
        clerk.does("press ?Button3");
        EXPECT_THAT(clerk.takeTold(), Contains("Proceso Terminado"));
        clerk.closesEveryWindow();
    };
    // December and month 13, whose rebuild opens 2026 01.
    rebuild(12, 2);
    // Rows whose three amounts are all zero are left out, so a rebuild that adds or drops such
    // rows does not count as a change.
    const std::string balances =
        fmt::format("SELECT COMPANIA, ANO, MES, {}, SALDOINICIAL, DEBITOS, CREDITOS "
                    "FROM SAC WHERE SALDOINICIAL <> 0 OR DEBITOS <> 0 OR CREDITOS <> 0",
            BalanceKey::columnList("SAC"));
    // The query gives no order, so both readings are sorted before they are compared.
    const auto sorted = [&](Texts rows) {
        std::ranges::sort(rows);
        return rows;
    };
    // Without rows in 2026 01 the comparison at the end would prove nothing about that month.
    ASSERT_THAT(
        rowTexts(*db, "SELECT COUNT(*) FROM SAC WHERE ANO = '2026' AND MES = '01'"), Not(ElementsAre("0")));

    clerk.does(operation.approach);
    clerk.dismisses();
    clerk.does(operation.act);
    clerk.closesEveryWindow();
    EXPECT_THAT(audit(*db), IsEmpty());

    // From February, which the sample leaves open, to month 13.
    const Texts posted = sorted(rowTexts(*db, balances));
    // A row that differs after this shows that the operation's own posting and the rebuild
    // disagree, be it in 2026 01 or in an earlier period.
    rebuild(2, 12);
    EXPECT_EQ(sorted(rowTexts(*db, balances)), posted);
}

} // namespace
} // namespace vorn
