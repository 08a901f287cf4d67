/*
 * Checks voucher numbers, voucher totals and new identifiers against results worked out by hand,
 * on SQLite and on PostgreSQL. Each fixture loads a few rows, some of a second company to show
 * that companies stay apart, and the tests compare what the calls return or leave in the tables.
 * Calls within a test build on one another, since each number or id taken moves the next one on,
 * so their order is part of what is expected.
 */
#include "dictionary/vouchers.h"
#include "suite/identifiers.h"
#include "suite/numbering.h"
#include "suite/saving.h"
#include "suite/voucher_totals.h"
#include "support/services.h"

#include <set>
#include <thread>

namespace vorn {
namespace {

using namespace testing;

class Numbering : public Services {
protected:
    Numbering()
    {
        // AJ is the type with INDHUECOS at 1, and FV the one with a prefix. RC belongs to company
        // 02, so that company 01 asks for a type it lacks.
        add("CBT", "COMPANIA,COMPROBANTE,INDHUECOS,INDPREFIJO,PREFIJO",
            {{"01", "CE", 0, "0", "NO"}, {"01", "FV", 0, "1", "FV-"}, {"01", "AJ", 1, "", ""},
                {"02", "RC", 0, "", ""}});
        // AJ has 2 and 4 taken, which leaves gaps at 1 and 3. The 9 of company 02 must not move FV
        // of company 01, which starts at 1.
        add("CBTN", "COMPANIA,COMPROBANTE,ANO,CONSECUTIVO",
            {{"01", "CE", "2025", 3}, {"01", "AJ", "2025", 2}, {"01", "AJ", "2025", 4},
                {"02", "FV", "2025", 9}});
    }
};
VORN_ON_BOTH_ENGINES(Numbering);

TEST_P(Numbering, CountsByTypeAndPeriod)
{
    // The order matters: CE goes on from 3 to 4 and starts at 1 in a new period, while AJ fills
    // its gaps with 1 and 3 before it passes 4 and gets 5. A type the company lacks gives an empty
    // number.
    const std::array<const char*, 3> numbersInTurn[] = {
        {"CE", "2025", "000004"},
        {"CE", "2026", "000001"},
        {"CE", "202503", "000001"},
        {"FV", "2025", "FV-000001"},
        {"AJ", "2025", "000001"},
        {"AJ", "2025", "000003"},
        {"AJ", "2025", "000005"},
        {"RC", "2025", ""},
    };
    for (const auto& [type, period, number] : numbersInTurn)
        EXPECT_EQ(OGENCBT(context, type, period), number) << type << period;

    // In the order AJ, CE, FV, RC: the last number given, not the highest, so CE stands at 1
    // although it also gave 4.
    EXPECT_THAT(rows("SELECT ULTCONSECUTIVO FROM CBT ORDER BY COMPROBANTE"), ElementsAre("5", "1", "1", "0"));
    EXPECT_THAT(rows("SELECT USUARIO, FECHA FROM CBTN WHERE ANO = '2026'"), ElementsAre("ADMIN|20250315"));
}

TEST_P(Numbering, ATypeLoadedWithoutItsNumbersGoesOnFromItsLast)
{
    add("CBT", "COMPANIA,COMPROBANTE,ULTCONSECUTIVO", {{"01", "VIEJO", 41}});
    // No CBTN row exists for VIEJO, so ULTCONSECUTIVO supplies the 41 to go on from. That happens
    // once: the next period starts at 1.
    EXPECT_EQ(OGENCBT(context, "VIEJO", "2025"), "000042");
    EXPECT_EQ(OGENCBT(context, "VIEJO", "2026"), "000001");
}

TEST_P(Numbering, ATypeThatIsAskedByYearAndByMonthRepeatsNoNumber)
{
    add("CBT", "COMPANIA,COMPROBANTE,INDMENSUAL", {{"01", "AMBOS", "0"}});
    // With INDMENSUAL at "0", the year and its month draw on one series.
    EXPECT_EQ(OGENCBT(context, "AMBOS", "2025"), "000001");
    EXPECT_EQ(OGENCBT(context, "AMBOS", "202503"), "000002");
    EXPECT_EQ(OGENCBT(context, "AMBOS", "2025"), "000003");
}

TEST_P(Numbering, ARunThatIsRolledBackGivesItsNumberBack)
{
    {
        // The transaction ends with its scope and is never committed, so the 4 is free again for
        // the next call.
        const Transaction undone = beginSave(db, "01");
        EXPECT_EQ(OGENCBT(context, "CE", "2025"), "000004");
    }
    EXPECT_EQ(OGENCBT(context, "CE", "2025"), "000004");
}

TEST_P(Numbering, WorkstationsAtOnceNeverGetTheSameNumber)
{
    constexpr int each = 20;
    std::vector<std::string> theirs;
    std::thread workstation([&] {
        // The second workstation needs a connection and a Context of its own, while both count in
        // the same database.
        const auto connection = database.connect();
        Context other({*connection, screen, shell, clock, errors, settings, translator}, Globals(context));
        for (int taken = 0; taken < each; ++taken)
            theirs.push_back(OGENCBT(other, "CE", "2025"));
    });
    std::set<std::string> numbers;
    for (int taken = 0; taken < each; ++taken)
        numbers.insert(OGENCBT(context, "CE", "2025"));
    // Only after the join may this thread read what the other one wrote to theirs.
    workstation.join();

    numbers.insert(theirs.begin(), theirs.end());
    // The set drops duplicates, so a number given twice would leave fewer than 40.
    EXPECT_THAT(numbers, SizeIs(2 * each));
}

class Totals : public Services {
protected:
    Totals()
    {
        // The nines are wrong on purpose: a header that still shows them was not rewritten.
        add("MCP", "COMPANIA,MCPCNS,ANO,MES,TOTALDEBITO,NROASIENTOS",
            {{"01", "A", "2025", "03", 9, 9}, {"01", "B", "2025", "03", 9, 9},
                {"01", "C", "2025", "04", 9, 9}, {"02", "A", "2025", "03", 9, 9}});
        add("MCH", "COMPANIA,MCPCNS,NROASIENTO,TIPO,VALOR",
            {{"01", "A", "1", "DB", 1000.1}, {"01", "A", "2", "DB", 0.4}, {"01", "A", "3", "CR", 0.1},
                {"01", "A", "4", "", 0.2}, {"02", "A", "1", "DB", 5}});
    }

    std::vector<std::string> headers()
    {
        return rows("SELECT TOTALDEBITO, TOTALCREDITO, NROASIENTOS, DEBITOSCTL, CREDITOSCTL, ASIENTOSCTL "
                    "FROM MCP ORDER BY COMPANIA, MCPCNS");
    }

    const std::string untouched = "9|0|9|0|0|0";
};
VORN_ON_BOTH_ENGINES(Totals);

TEST_P(Totals, OfOneVoucherTakeAnySideButDebitForCredit)
{
    rewriteVoucherTotals(context, "A");
    // The line without a side counts as a credit here: 0.1 + 0.2 = 0.3, against debits of 1000.1 +
    // 0.4.
    EXPECT_THAT(headers(), ElementsAre("1000.5|0.3|4|1000.5|0.3|4", untouched, untouched, untouched));
    rewriteVoucherTotals(context, "A", {.wholeUnits = true});
    EXPECT_EQ(headers().front(), "1001|0|4|1001|0|4");
}

TEST_P(Totals, OfAPeriodOnlyCountALineWithoutSide)
{
    SP_TotalizarMCP(context, {"01", "2025", "03"});
    // Here the line without a side adds to the count of 4 but to neither sum. B has no lines and
    // drops to zeros; C is of another month and the last row of another company.
    EXPECT_THAT(headers(), ElementsAre("1000.5|0.1|4|1000.5|0.1|4", "0|0|0|0|0|0", untouched, untouched));
}

class Identifiers : public Services {};
VORN_ON_BOTH_ENGINES(Identifiers);

TEST_P(Identifiers, RunAheadOfAClockThatStandsStillAndStepOverThoseOfOthers)
{
    // Later than any id that this process has made.
    const Date day = idMoment(clock).date.plusDays(1);
    const std::string nextDay = day.plusDays(1).digits();

    clock.moment = {day, 905};
    // Both kinds of id share one last moment: the site id takes 905, so the clock id gets 906
    // although the clock has not moved.
    EXPECT_EQ(newSiteId(context), "013" + day.digits() + "905");
    EXPECT_EQ(newClockId(context), day.digits() + "00000906");
    // The last hundredth of a second of the day, 24 * 360,000 - 1. The id after it rolls over to
    // the next day.
    clock.moment.time = 8'639'999;
    EXPECT_EQ(newClockId(context), day.digits() + "08639999");
    EXPECT_EQ(newClockId(context), nextDay + "00000000");

    // These two rows hold the ids that come next, so the new row has to step over them to 3.
    add("MCP", "COMPANIA,MCPCNS", {{"01", "013" + nextDay + "1"}, {"01", "013" + nextDay + "2"}});
    auto& MCP = context.file<MCPRecord>();
    MCP.COMPANIA = "01";
    const Transaction transaction = beginSave(db, "01");
    addRowWithFreeId(context, MCP, MCP.MCPCNS);
    EXPECT_EQ(MCP.MCPCNS, "013" + nextDay + "3");
    EXPECT_TRUE(MCP.refetch());
}

} // namespace
} // namespace vorn
