// The older rebuild window, which only re-posts, and the window that totals one period.
#include "reprocessing/rebuild_desk.h"

namespace vorn {
namespace {

using namespace testing;

// Adds nothing to Rebuild: TEST_P takes its suite name from a fixture class, so these tests need
// one of their own to be set up for both engines.
class RebuildWindows : public Rebuild {};
VORN_ON_BOTH_ENGINES(RebuildWindows);

// Spoils stored balances and voucher totals alike, so the run has to work both out again from the
// voucher lines.
TEST_P(RebuildWindows, TheOlderWindowRepostsThePeriodsThatHaveVouchers)
{
    // Next January, which the run opens, is left to the auditor.
    const Texts soundBalances = balances();
    db.execute("UPDATE SAC SET CREDITOS = 9 WHERE COMPANIA = '01' AND MES IN ('02', '13')");
    db.execute("UPDATE MCP SET TOTALDEBITO = 1 WHERE COMPANIA = '01' AND MES > '01'");

    user.run("WinRecSACCOPY");
    choosePeriod(1);
    // January was chosen but has no vouchers to list, so the list starts at 02.
    EXPECT_THAT(user.column("?List1", "Mes"), ElementsAre("02", "03", "04", "13"));
    // No row is marked yet, so this button does nothing and says nothing; ?Button4 needs no mark.
    user.press("?Button3");
    EXPECT_EQ(user.message(), "");
    user.press("?Button4");
    EXPECT_EQ(user.answer(), "Proceso Terminado");

    EXPECT_THAT(audit(db), IsEmpty());
    EXPECT_EQ(balances(), soundBalances);
    // The run has gone on to period 13, yet the global month must not be left at the last period
    // handled.
    EXPECT_EQ(user.global("GLO:MES"), "01");
}

// Month 05 lies between 04 and 13, which have vouchers. It is not listed, yet its 3 too many must
// be gone after a run from 02.
TEST_P(RebuildWindows, TheOlderWindowClearsAndCarriesTheMonthsWithoutVouchersBetweenThoseItReposts)
{
    const Texts soundBalances = balances();
    db.execute("UPDATE SAC SET DEBITOS = DEBITOS + 3 WHERE COMPANIA = '01' AND MES = '05'");

    user.run("WinRecSACCOPY");
    choosePeriod(2);
    EXPECT_THAT(user.column("?List1", "Mes"), Not(Contains("05")));
    user.press("?Button4");
    EXPECT_EQ(user.answer(), "Proceso Terminado");
    EXPECT_THAT(audit(db), IsEmpty());
    EXPECT_EQ(balances(), soundBalances);
}

TEST_P(RebuildWindows, TheOlderWindowCarriesMonthThirteenIntoTheNextJanuaryThatARebuildOpened)
{
    // Must come before account 8 exists: next January is then already open without it, and the run
    // below has to add the account there.
    rebuildMonth(rollUp, 13);
    addAccount("8");
    addVoucher("2025", "13", "8", "DB", 5);

    user.run("WinRecSACCOPY");
    choosePeriod(13);
    user.press("?Button4");
    EXPECT_EQ(user.answer(), "Proceso Terminado");
    // The 5 posted in month 13 arrives as the balance brought forward; the other two figures stay
    // 0, as January has no voucher for the account.
    EXPECT_THAT(amountsOf("8", "2026", "01"), ElementsAre("5|0|0"));
    EXPECT_THAT(audit(db), IsEmpty());
}

// As the rebuild opens it, whether or not that January holds vouchers of its own.
TEST_P(RebuildWindows, TheOlderWindowOpensTheNextJanuaryAsTheRebuildDoes)
{
    addAccount("8");
    for (const bool januaryHasVouchers : {false, true}) {
        if (januaryHasVouchers)
            addVoucher("2026", "01", "8", "DB", 5);
        const auto rebuildFromDecember = [&](const char* window) {
            // Each window must open January from nothing; otherwise the second would find the rows
            // the first had left.
            db.execute("DELETE FROM SAC WHERE ANO = '2026'");
            user.run(window);
            choosePeriod(12);
            if (std::string(window) == "WinRecSAC")
                user.choose("?LOC:PROCESO", "Reconstruir Saldos");
            user.press("?Button4");
            EXPECT_EQ(user.answer(), "Proceso Terminado");
            EXPECT_THAT(audit(db), IsEmpty()) << window << januaryHasVouchers;
            return balances("ANO = '2026'");
        };
        setParameter("SAC:Ejecuta", reposting);
        const Texts opened = rebuildFromDecember("WinRecSAC");
        // Two empty results would also compare equal below and prove nothing.
        EXPECT_THAT(opened, Not(IsEmpty()));
        EXPECT_EQ(rebuildFromDecember("WinRecSACCOPY"), opened) << januaryHasVouchers;
    }
}

// A marked period whose vouchers have lost their lines is rebuilt as any other.
TEST_P(RebuildWindows, TheOlderWindowClearsAndCarriesAPeriodWhoseVouchersHaveNoLines)
{
    // The filter lets every row through, so the run may neither change nor add a balance in any
    // year.
    const Texts soundBalances = balances("1 = 1");
    // A header without lines is enough to have 06 listed.
    add("MCP", "COMPANIA,MCPCNS,ANO,MES,COMPROBANTE,DOCUMENTO", {{"01", "V0", "2025", "06", "NC", "V0"}});
    db.execute("UPDATE SAC SET DEBITOS = DEBITOS + 3 WHERE COMPANIA = '01' AND MES = '06'");

    user.run("WinRecSACCOPY");
    choosePeriod(6);
    EXPECT_THAT(user.column("?List1", "Mes"), ElementsAre("06", "13"));
    // Marks 06 only; 13 stays unmarked.
    user.row("?List1", 1);
    user.press("?Button3");
    EXPECT_EQ(user.answer(), "Proceso Terminado");
    EXPECT_THAT(audit(db), IsEmpty());
    EXPECT_EQ(balances("1 = 1"), soundBalances);
}

TEST_P(RebuildWindows, RepostingLeavesOutAndReportsTheLinesOfMissingAccounts)
{
    setParameter("SAC:Ejecuta", reposting);
    // This line's account is never created, while the credit of 3 added next is on an existing
    // one.
    addVoucher("2025", "03", "1234567890123456", "DB", 4);
    add("MCH", "COMPANIA,MCPCNS,NROASIENTO,ANO,MES,COMPROBANTE,DOCUMENTO,CUENTA,TIPO,VALOR",
        {{"01", "V1", "2", "2025", "03", "NC", "V1", "110505", "CR", 3}});

    for (const bool older : {false, true}) {
        // Puts a wrong total back before each pass, so that neither window can pass on the other's
        // work.
        db.execute("UPDATE MCP SET TOTALDEBITO = 1 WHERE MCPCNS = 'V1'");
        user.run(older ? "WinRecSACCOPY" : "WinRecSAC");
        choosePeriod(2);
        if (!older)
            user.choose("?LOC:PROCESO", "Reconstruir Saldos");
        user.press("?Button4");
        if (older) {
            EXPECT_EQ(user.message(), "Error: Cuenta No existe --> 1234567890123456");
            EXPECT_EQ(user.text("?GLO:DSCPRO"), "Creando Saldos  202503 1234567890123456")
                << "the period and the line that the message is about";
            EXPECT_THAT(rows("SELECT TOTALDEBITO FROM MCP WHERE MCPCNS = 'V1'"), ElementsAre("1"))
                << "told as the line is met, before its period is rebuilt";
            // A transaction for the same company must get through while the message is open.
            EXPECT_NO_THROW(Transaction(db, "01", {}).commit()) << "held while the user reads";
            user.answer();
        }
        EXPECT_EQ(user.answer(), "Proceso Terminado");

        user.choose("?WEX:DESTINO", "Archivo");
        user.type("?WEX:TMPFILE", user.path("faltan"));
        user.press("?OK");
        user.press("?CLOSE");
        EXPECT_TRUE(user.response());
        // The report shows the first 15 of the account's 16 characters.
        EXPECT_EQ(contentsOf(user.path("faltan.kzt")), "123456789012345,NC,V1,\n");
        // The debit of 4 is left out, which leaves debit 0, credit 3 and one line counted.
        EXPECT_THAT(rows("SELECT TOTALDEBITO, TOTALCREDITO, NROASIENTOS FROM MCP WHERE MCPCNS = 'V1'"),
            ElementsAre("0|3|1"));
        EXPECT_THAT(amountsOf("1234567890123456", "2025", "03"), IsEmpty());
    }
}

TEST_P(RebuildWindows, TheTotalsWindowTotalsTheOnePeriodChosen)
{
    user.run("WinSumMCP");
    user.press("?Button2");
    EXPECT_EQ(user.answer(), "Diligencie los Campos en Pantalla");

    user.type("?LOC:ANO", "2025");
    user.row("?BROWSE:1", 2);
    user.press("?SELECT");
    EXPECT_EQ(user.text("?LOC:MES"), "02");
    choosePeriod(4);
    EXPECT_EQ(user.text("?LOC:ANO") + user.text("?LOC:MES"), "202504");

    // Typing over the month replaces the 04 just chosen, so only March may be totalled.
    user.type("?LOC:MES", "03");
    // A side may come from another module with trailing blanks: CE 000005 balances at 3,200,000.
    const std::string rent = "0101202503033378000";
    db.execute("UPDATE MCH SET TIPO = 'DB ' WHERE TIPO = 'DB' AND MCPCNS = ?", {rent});
    // The totals must agree whichever way they are computed, blanks included; the progress texts
    // are checked only for "0".
    for (const char* byStoredProcedure : {"0", "1"}) {
        setParameter("MCP:Totalizar", byStoredProcedure);
        // Marks every voucher, so that any total other than 1 shows which company and month the
        // run touched.
        db.execute("UPDATE MCP SET TOTALDEBITO = 1");
        user.press("?Button2");
        if (*byStoredProcedure == '0') {
            EXPECT_EQ(user.text("?LOC:DSC_PORC"), "100 %") << "the last figure stands over the message";
            EXPECT_EQ(user.text("?LOC:DSC"), "Comprobante : NC Documento :");
        }
        EXPECT_EQ(user.answer(), "Proceso Terminado");
        EXPECT_THAT(
            rows("SELECT DISTINCT COMPANIA, MES FROM MCP WHERE TOTALDEBITO <> 1"), ElementsAre("01|03"));
        EXPECT_THAT(rows("SELECT TOTALDEBITO, TOTALCREDITO FROM MCP WHERE MCPCNS = '" + rent + "'"),
            ElementsAre("3200000|3200000"))
            << byStoredProcedure;
        EXPECT_EQ(user.text("?LOC:DSC"), "");
    }
}

} // namespace
} // namespace vorn
