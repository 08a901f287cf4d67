#include "journal/journal_desk.h"

namespace vorn {
namespace {

using namespace testing;

class UnbalancedVouchers : public JournalDesk {};
VORN_ON_BOTH_ENGINES(UnbalancedVouchers);

// Only the lines say whether a voucher balances: its stored totals may be wrong, and a side may come from
// another module with trailing blanks.
TEST_P(UnbalancedVouchers, EveryUserSeesWhatTheLinesSayButOnlyOneWhoMayChangeWritesIt)
{
    const std::string rent = "0101202503033378000";   // CE 000005, balanced
    const std::string energy = "0101202503313468000"; // NC of the 31st, 154,000 against 145,000
    db.execute("UPDATE MCP SET TOTALCREDITO = TOTALDEBITO WHERE MCPCNS = ?", {energy});
    db.execute("UPDATE MCH SET TIPO = 'DB ' WHERE TIPO = 'DB' AND MCPCNS = ?", {rent});
    const std::string totals = "SELECT TOTALDEBITO, TOTALCREDITO FROM MCP WHERE MCPCNS IN ('" + rent +
        "', '" + energy + "') ORDER BY MCPCNS";
    const Texts stored = rows(totals);

    std::vector<Texts> listed;
    for (const char* name : {"CONSULTA", "ADMIN"}) {
        user.logIn(name);
        openPeriod(user, 3, "BrwMCPdesc");
        EXPECT_THAT(user.column("?BROWSE:1", "Total Credito"), ElementsAre("145,000.00")) << name;
        listed.push_back(user.rows("?BROWSE:1").front());
        user.key("Escape");
        if (listed.size() == 1) {
            EXPECT_EQ(rows(totals), stored) << "a user who may only view writes nothing";
        }
    }
    EXPECT_EQ(listed.front(), listed.back());
    EXPECT_THAT(rows(totals), ElementsAre("3200000|3200000", "154000|145000"));
}

// Month 13 takes changes only where the installation allows them, and its headers are no exception.
TEST_P(UnbalancedVouchers, TheClosingPeriodsHeadersAreRewrittenOnlyWhereItTakesChanges)
{
    const std::string energy = "0101202503313468000"; // 154,000 against 145,000
    const auto toMonth = [&](const char* month) {
        for (const char* table : {"MCP", "MCH"})
            db.execute(fmt::format("UPDATE {} SET MES = ? WHERE MCPCNS = ?", table), {month, energy});
    };
    db.execute("UPDATE MCP SET TOTALCREDITO = TOTALDEBITO WHERE MCPCNS = ?", {energy});
    const std::string totals = "SELECT TOTALDEBITO, TOTALCREDITO FROM MCP WHERE MCPCNS = '" + energy + "'";
    toMonth("13");
    for (const auto& [mayEdit, stored] : {std::pair{"0", "154000|154000"}, {"1", "154000|145000"}}) {
        setParameter("MCH:Editar_MES13", mayEdit);
        openPeriod(user, 13, "BrwMCPdesc");
        EXPECT_THAT(user.column("?BROWSE:1", "Total Credito"), ElementsAre("145,000.00")) << mayEdit;
        user.key("Escape");
        EXPECT_THAT(rows(totals), ElementsAre(stored)) << mayEdit;
    }
    toMonth("03");
}

} // namespace
} // namespace vorn
