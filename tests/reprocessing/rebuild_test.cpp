/*
 * Runs the balance rebuilds through their windows, as a user would, on both database engines, and
 * checks the rows and messages that they leave. A test usually spoils the books or adds vouchers
 * with plain SQL, runs a rebuild through the fixture's helpers, and then reads SAC or MCP and asks
 * audit() for what is still wrong. Many tests loop over the three methods on the same books, so
 * the expected amounts grow from pass to pass and the order of the passes matters. Failures and
 * postings by others are brought in through user.watch, which sees the statements of a run and may
 * throw or write in between.
 */
#include "reprocessing/procedures.h"
#include "reprocessing/rebuild_desk.h"

namespace vorn {
namespace {

using namespace testing;

// Gives the tests of this suite their engine, which GetParam() returns.
VORN_ON_BOTH_ENGINES(Rebuild);

TEST_P(Rebuild, EachMethodRestoresDamagedBooksAndASecondRunWritesNothing)
{
    // damage() also changes January's movements. A closed January would not be listed, so no
    // method could repair it.
    openJanuary();
    const Texts soundBalances = balances();
    const Texts soundHeaders = headers();

    for (const char* method : methods) {
        SCOPED_TRACE(method);
        // Covers both settings of the parameter: 1 with the stored procedure, 0 with the other two
        // methods.
        setParameter("MCP:Totalizar", method == storedProcedure ? "1" : "0");
        damage();
        rebuildAll(method, "Ambos");
        EXPECT_THAT(audit(db), IsEmpty());
        EXPECT_EQ(balances(), soundBalances);
        EXPECT_EQ(headers(), soundHeaders);

        // A write is taken to be a statement with a placeholder that does not begin with SELECT,
        // which leaves BEGIN and COMMIT out of the count.
        Texts writes;
        user.watch = [&](std::string_view statement) {
            if (!statement.starts_with("SELECT") && statement.find('?') != statement.npos)
                writes.emplace_back(statement);
        };
        rebuildAll(method, "Ambos");
        // The watcher refers to writes, which ends with this pass, so it must not outlive it.
        user.watch = {};
        EXPECT_THAT(writes, IsEmpty());
    }
}

// As the journal writes them.
TEST_P(Rebuild, EveryMethodTotalsInWholeUnitsWhereTheJournalDoes)
{
    setParameter("MCH:RoundMCH", "1");
    add("MCP", "COMPANIA,MCPCNS,ANO,MES,COMPROBANTE", {{"01", "V1", "2025", "04", "NC"}});
    add("MCH", "COMPANIA,MCPCNS,NROASIENTO,ANO,MES,COMPROBANTE,CUENTA,TIPO,VALOR",
        {{"01", "V1", "1", "2025", "04", "NC", "110505", "DB", 100.5},
            {"01", "V1", "2", "2025", "04", "NC", "413505", "CR", 100.4}});
    // Reposting runs without the totalling process and must still renew the totals of the
    // vouchers.
    const std::pair<const char*, const char*> runs[] = {
        {rollUp, "Ambos"}, {storedProcedure, "Ambos"}, {reposting, "Reconstruir Saldos"}};
    for (const auto& [method, process] : runs) {
        SCOPED_TRACE(method);
        setParameter("MCP:Totalizar", method == storedProcedure ? "1" : "0");
        // Spoils the debit totals before each run; otherwise the 101 written by the first method
        // would satisfy the check for the later ones.
        db.execute("UPDATE MCP SET TOTALDEBITO = 0, DEBITOSCTL = 0 WHERE MCPCNS = 'V1'");
        rebuildAll(method, process);
        // The debit of 100.5 becomes 101 and the credit of 100.4 becomes 100, so the totals differ
        // by 1 although the lines differ by only 0.1. The last two values count the 2 lines.
        EXPECT_THAT(
            rows("SELECT TOTALDEBITO, TOTALCREDITO, DEBITOSCTL, CREDITOSCTL, NROASIENTOS, ASIENTOSCTL "
                 "FROM MCP WHERE MCPCNS = 'V1'"),
            ElementsAre("101|100|101|100|2|2"));
        EXPECT_THAT(audit(db), IsEmpty());
    }
}

TEST_P(Rebuild, OnePeriodMovesTheLaterOpeningsAndLeavesEveryOtherMovementAlone)
{
    // April's debits are now wrong by 1 and April is closed. Rebuilding March must leave that
    // error as it is, yet carry March's new closing through April to December.
    db.execute("UPDATE SAC SET DEBITOS = DEBITOS + 1 WHERE COMPANIA = '01' AND MES = '04'");
    db.execute("UPDATE CPC SET CERRADO = 1 WHERE MES = '04'");
    // Includes SACCNS, so the rows outside March must also keep their identity and not be deleted
    // and inserted again.
    const std::string otherMovements = "SELECT SACCNS, DEBITOS, CREDITOS FROM SAC WHERE MES <> '03' AND "
                                       "CUENTA <> '8' ORDER BY COMPANIA, SACCNS";
    const Texts before = rows(otherMovements);
    addAccount("8");

    // Each method finds one more voucher of 1 in March, so December opens with 1, then 2, then 3.
    int posted = 0;
    for (const char* method : methods) {
        addVoucher("2025", "03", "8", "DB", 1);
        rebuildMonth(method, 3);
        EXPECT_EQ(rows(otherMovements), before) << method;
        EXPECT_THAT(amountsOf("8", "2025", "12"), ElementsAre(fmt::format("{}|0|0", ++posted)));
        // Only findings about openings are excluded: April's spoiled debits and the vouchers
        // without totals may still be reported.
        EXPECT_THAT(audit(db), Each(Not(HasSubstr("SALDOINICIAL"))));
    }
}

TEST_P(Rebuild, TheFirstPeriodOfARunOpensTheRowsItHasLostFromTheMonthBefore)
{
    const Texts sound = balances();
    for (const char* method : methods) {
        // January is closed and is not rebuilt here, so February's openings can only come from
        // January's stored balances; the vouchers supply nothing but movements.
        db.execute("DELETE FROM SAC WHERE COMPANIA = '01' AND MES = '02'");
        rebuildMonth(method, 2);
        EXPECT_EQ(balances(), sound) << method;
    }
}

TEST_P(Rebuild, ARunOverMonthsWithoutRowsLeavesTheRowsThatRebuildingThemOneByOneWould)
{
    openJanuary();
    const Texts sound = balances();
    // Unlike balances(), this keeps the rows whose amounts are all zero, since the two ways of
    // running could differ in just those.
    const std::string everyRow =
        fmt::format("SELECT ANO, MES, {}, SALDOINICIAL, DEBITOS, CREDITOS FROM SAC WHERE COMPANIA = '01'",
            BalanceKey::columnList("SAC"));
    // January 2025 stays, because its openings are where the carrying starts and have no earlier
    // month to come from.
    const auto clear = [&] {
        db.execute("DELETE FROM SAC WHERE COMPANIA = '01' AND (ANO > '2025' OR MES > '01')");
    };

    clear();
    for (int month = 1; month <= 13; ++month)
        rebuildMonth(storedProcedure, month);
    // The query has no ORDER BY, so both results are sorted before they are compared.
    Texts oneByOne = rows(everyRow);
    std::ranges::sort(oneByOne);

    clear();
    rebuildAll(storedProcedure);
    Texts inOneRun = rows(everyRow);
    std::ranges::sort(inOneRun);
    EXPECT_EQ(inOneRun, oneByOne);
    EXPECT_EQ(balances(), sound);
    EXPECT_THAT(audit(db), IsEmpty());
}

// Books loaded without balances, as --load leaves them, and another workstation that posts into March once,
// just before the run's transaction of a later month begins; then again before each of the rest.
TEST_P(Rebuild, EachMonthOpensWithTheClosingOfTheMonthBeforeWhateverOthersPostedMeanwhile)
{
    openJanuary();
    // Raised before each pass: the first method is disturbed from its 4th transaction on, the
    // second from its 5th and the third from its 6th.
    int firstPosting = 3;
    for (const char* method : methods) {
        SCOPED_TRACE(method);
        db.execute("DELETE FROM SAC WHERE COMPANIA = '01'");
        int begun = 0;
        int depth = 0;
        ++firstPosting;
        user.watch = [&](std::string_view statement) {
            // Every BEGIN raises depth, but only one met at depth 0 counts as a new transaction;
            // nested ones do not. The amount posted is the transaction's number, so the postings
            // of a pass differ: 4, 5, 6 and so on for the first method.
            if (statement == "BEGIN" && depth++ == 0 && ++begun >= firstPosting)
                postVoucherBeside("03", begun);
            if (statement == "COMMIT")
                --depth;
        };
        rebuildAll(method, "Ambos");
        user.watch = {};
        // Proves that at least two postings took place; with fewer, the audit would say nothing
        // about repeated changes to March.
        EXPECT_GT(begun, firstPosting);
        EXPECT_THAT(audit(db), IsEmpty());
    }
}

TEST_P(Rebuild, OnceNextJanuaryIsOpenedARebuildOfAnyMonthOfTheYearMovesIt)
{
    addAccount("8");
    // Rebuilding December creates the rows of 2026 01. The assertion stops the test if it did not,
    // since the loop is about moving rows that already exist.
    rebuildMonth(rollUp, 12);
    ASSERT_THAT(rows("SELECT COUNT(*) FROM SAC WHERE ANO = '2026' AND MES = '01'"), Not(ElementsAre("0")));

    // Three methods times three months add 1 each, so next January's opening runs from 1 to 9. The
    // amount added in March has to pass through every later month of 2025, though March alone is
    // rebuilt.
    int posted = 0;
    for (const char* method : methods) {
        for (const int month : {3, 12, 13}) {
            addVoucher("2025", fmt::format("{:02}", month).c_str(), "8", "DB", 1);
            rebuildMonth(method, month);
            EXPECT_THAT(amountsOf("8", "2026", "01"), ElementsAre(fmt::format("{}|0|0", ++posted)))
                << method << " " << month;
            EXPECT_THAT(audit(db), Each(Not(HasSubstr("SALDOINICIAL")))) << method << " " << month;
        }
    }
}

TEST_P(Rebuild, MonthsTwelveAndThirteenOpenTheNextYearAndKeepItsMovements)
{
    // With the closing date a year further on, the carry does not stop at January 2026 but reaches
    // December 2026.
    db.execute("UPDATE VCT SET FCIERRE = '20261231' WHERE COMPANIA = '01'");
    addAccount("8");
    addVoucher("2025", "11", "8", "DB", 100);
    addVoucher("2025", "13", "8", "CR", 30);
    rebuildAll(storedProcedure);
    // November's 100 less the 30 credited in month 13.
    EXPECT_THAT(amountsOf("8", "2026", "01"), ElementsAre("70|0|0"));
    EXPECT_THAT(rows("SELECT DISTINCT MES FROM SAC WHERE MES > '12'"), ElementsAre("13"));

    int expected = 70;
    for (const char* method : methods) {
        for (const int month : {12, 13}) {
            // The wrong opening of 1 must be replaced, while the debits of 5 must survive although
            // no voucher supports them, because January 2026 is not the month being rebuilt. They
            // are set anew in each pass and do not add up.
            db.execute("UPDATE SAC SET SALDOINICIAL = 1, DEBITOS = 5 WHERE CUENTA = '8' AND ANO = '2026' AND "
                       "MES = '01'");
            // An opening with nothing behind it in 2025; the carry has to remove the row.
            add("SAC", "COMPANIA,ANO,MES,CUENTA,SALDOINICIAL", {{"01", "2026", "01", "9", 4}});
            addVoucher("2025", month == 12 ? "12" : "13", "8", "DB", 2);
            // The first pass gives 70 + 2 = 72 for January 2026 and, with its debits of 5, 77 for
            // December; the sixth gives 82 and 87.
            expected += 2;
            rebuildMonth(method, month);
            EXPECT_THAT(amountsOf("8", "2026", "01"), ElementsAre(fmt::format("{}|5|0", expected)));
            EXPECT_THAT(amountsOf("8", "2026", "12"), ElementsAre(fmt::format("{}|0|0", expected + 5)));
            EXPECT_THAT(amountsOf("9", "2026", "01"), IsEmpty());
        }
    }
}

TEST_P(Rebuild, TheYearEndLogNamesTheLastMonthWhoseAmountsItCarries)
{
    addAccount("8");
    addAccount("9");
    addVoucher("2025", "11", "8", "DB", 100);
    addVoucher("2025", "13", "8", "CR", 30);
    addVoucher("2025", "12", "9", "DB", 5);
    rebuildAll(rollUp);

    // December alone, once month 13 has its rows.
    std::string log;
    // Started by hand and not through open(), because the log has to be taken from the context
    // after WinRecSAC returns. It is therefore filled only once ?Close has ended the window.
    user.start([&log](Context& context) {
        const Response response = WinRecSAC(context);
        log = contentsOf(context.RRU.flush());
        return response;
    });
    choosePeriod(12);
    user.choose("?LOC:PROCESO", "Reconstruir Saldos");
    user.row("?List1", 1);
    user.press("?Button3");
    EXPECT_EQ(user.answer(), "Proceso Terminado");
    user.press("?Close");
    ASSERT_TRUE(user.response());
    // Account 8 enters December with 100 and is credited 30 in month 13, so its line names 2025 13
    // and ends at 70. Account 9 moves in December alone, so its line names 2025 12 and ends at 5.
    // Account 8 must not get a December line as well.
    EXPECT_THAT(log,
        AllOf(
            HasSubstr(
                " PERIODO 2025 13 CUENTA 8 SALDO INICIAL 100 SAC:DEBITOS 0 SAC:CREDITOS 30 LOC:SALFIN 70\n"),
            HasSubstr(
                " PERIODO 2025 12 CUENTA 9 SALDO INICIAL 0 SAC:DEBITOS 5 SAC:CREDITOS 0 LOC:SALFIN 5\n"),
            HasSubstr(" PERIODO GRABA 2026 01 CUENTA 8 SALDO INICIAL 70 "),
            Not(HasSubstr(" PERIODO 2025 12 CUENTA 8 "))));
}

TEST_P(Rebuild, ANewYearsRowIsLikeDecembers)
{
    // More keys than SQLite copies in one statement, one of them moved in month 13 alone.
    std::vector<Row> balances{{"01", "2025", "12", "8", "A", "NIIF", 6, 0, 1},
        {"01", "2025", "12", "9", "", "", 0, 0, 0}, {"01", "2025", "13", "8", "B", "FISCAL", 0, 2, 0}};
    for (int party = 1; party <= 300; ++party)
        balances.push_back({"01", "2025", "12", "8", fmt::format("P{:03}", party), "", party, 0, 0});
    // December opens with what November closes with.
    for (std::size_t row = 0; row < balances.size(); ++row)
        if (balances[row][2].text() == "12")
            balances.push_back(
                {"01", "2025", "11", balances[row][3], balances[row][4], "", balances[row][6], 0, 0});
    add("SAC", "COMPANIA,ANO,MES,CUENTA,AREA,LIBRO,SALDOINICIAL,DEBITOS,AJUSTEDEBITO", balances);
    rebuildMonth(storedProcedure, 12);
    const std::string newYear = "FROM SAC WHERE ANO = '2026' AND CUENTA >= '8'";
    // The area below 'P' leaves out the 300 numbered parties. A keeps its opening of 6 without the
    // adjustment of 1, and B, found in month 13 alone, opens with its debits of 2.
    EXPECT_THAT(rows("SELECT CUENTA, AREA, LIBRO, SALDOINICIAL, DEBITOS, AJUSTEDEBITO " + newYear +
                    " AND AREA < 'P' ORDER BY AREA"),
        ElementsAre("8|A|NIIF|6|0|0", "8|B|FISCAL|2|0|0"));
    // The parties hold 1 to 300, which is 45150; A's 6 and B's 2 make 45158. There are 302 areas,
    // 300 and those two, and as many different SACCNS, so no row number is shared. Account 9, at
    // zero, opens no row.
    EXPECT_THAT(rows("SELECT COUNT(DISTINCT AREA), COUNT(DISTINCT SACCNS), SUM(SALDOINICIAL) " + newYear),
        ElementsAre("302|302|45158"));
}

TEST_P(Rebuild, JanuaryIsRegroupedAndADroppedKeyLeavesNothingInFebruary)
{
    openJanuary();
    for (const char* method : methods) {
        // Clears every month, since the pass before has carried account 8 into the later ones.
        db.execute("DELETE FROM SAC WHERE CUENTA IN ('8', '9')");
        // The two rows of account 8 differ only in LIBRO and become one, 10 + 5 = 15; their debits
        // go, as no voucher backs them. Account 9 adds up to 3 - 3 = 0 and loses its row, and
        // February's opening of 2 must then go too, which the audit checks.
        add("SAC", "COMPANIA,ANO,MES,CUENTA,LIBRO,SALDOINICIAL,DEBITOS",
            {{"01", "2025", "01", "8", "A", 10, 1}, {"01", "2025", "01", "8", "B", 5, 1},
                {"01", "2025", "01", "9", "", 3, 2}, {"01", "2025", "01", "9", "", -3, 0},
                {"01", "2025", "02", "9", "", 2, 0}});
        rebuildMonth(method, 1);
        EXPECT_THAT(
            rows("SELECT CUENTA, LIBRO, SALDOINICIAL, DEBITOS FROM SAC WHERE CUENTA >= '8' AND MES = '01'"),
            ElementsAre("8||15|0"));
        EXPECT_THAT(audit(db), IsEmpty());
    }
}

// The message and the clipboard give the statement that the database refused as it was sent.
TEST_P(Rebuild, ARefusedRegroupingOfJanuaryNamesTheValuesOfItsStatement)
{
    openJanuary();
    // Two rows of one key, which the regrouping makes one.
    add("SAC", "COMPANIA,ANO,MES,CUENTA,SALDOINICIAL",
        {{"01", "2025", "01", "9", 3}, {"01", "2025", "01", "9", -3}});
    setParameter("SAC:Ejecuta", rollUp);
    open("Reconstruir Saldos", 1);
    user.row("?List1", 1);
    // Set after open(), so that the window's own reading is not refused. From here on, statements
    // that name SAC and carry placeholders fail.
    user.watch = [](std::string_view statement) {
        if (statement.find("SAC") != statement.npos && statement.find('?') != statement.npos)
            throw SqlError(SqlError::Kind::other, "13", "disk full", std::string(statement));
    };
    user.press("?Button3");
    const std::string told = user.answer();
    user.watch = {};
    // The text is the code, the database's message and then the statement with its values in place
    // of the question marks. The clipboard holds the statement alone, hence the prefix cut off
    // below.
    EXPECT_THAT(told, AllOf(StartsWith("13 disk full "), HasSubstr("COMPANIA = '01'"), Not(HasSubstr("?"))));
    EXPECT_EQ(user.clipboard(), told.substr(std::string("13 disk full ").size()));
    while (!user.message().empty())
        user.answer();
    user.press("?Close");
    // The refused run must leave the books fit for an ordinary one.
    rebuildMonth(rollUp, 1);
    EXPECT_THAT(audit(db), IsEmpty());
}

// As books loaded with a January's lines and none of its balances are: the year before has them all the same.
TEST_P(Rebuild, ANextJanuaryRebuiltOnItsOwnOpensWithTheYearBefore)
{
    db.execute("UPDATE VCT SET FCIERRE = '20261231' WHERE COMPANIA = '01'");
    addAccount("8");
    addVoucher("2025", "12", "8", "DB", 100);
    addVoucher("2025", "13", "8", "CR", 30);
    rebuildMonth(rollUp, 12);
    rebuildMonth(rollUp, 13);
    addVoucher("2026", "01", "8", "DB", 5);
    for (const char* method : methods) {
        db.execute("DELETE FROM SAC WHERE ANO = '2026'");
        // Row 14 is January 2026. Its opening of 70 is December's 100 less the 30 of month 13,
        // although every row of 2026 is gone; the 5 comes from its own voucher.
        rebuildMonth(method, 14);
        EXPECT_THAT(amountsOf("8", "2026", "01"), ElementsAre("70|5|0")) << method;
        // The vouchers that the test adds have no totals.
        EXPECT_THAT(audit(db), Each(HasSubstr("/V"))) << method;
    }
}

TEST_P(Rebuild, BooksThatBeginInMidYearKeepTheirOpeningBalances)
{
    // Nothing before July 2026.
    db.execute("DELETE FROM SAC");
    add("SAC", "COMPANIA,ANO,MES,CUENTA,SALDOINICIAL", {{"01", "2026", "07", "8", 50}});
    // With no closing date stored, the window asks for one and offers the end of the chosen
    // period's year. The steps of open() are written out here so that the offered date can be read
    // in between.
    db.execute("DELETE FROM VCT");
    user.run("WinRecSAC");
    choosePeriod(14);
    EXPECT_EQ(user.answer(), "Indique parametros");
    EXPECT_EQ(user.text("?GLO:FCIERRE"), "31.12.2026");
    user.choose("?LOC:PROCESO", "Reconstruir Saldos");
    user.press("?Button4");
    user.answer();
    // The months from January to June 2026 have no rows. That must not be taken as a closing of
    // zero, which would wipe out July's 50 before it reaches December.
    EXPECT_THAT(amountsOf("8", "2026", "12"), ElementsAre("50|0|0"));
}

TEST_P(Rebuild, OnlyTheRollUpLeavesOutAnAccountThatFeedsNothing)
{
    add("CUE", "COMPANIA,CUENTA", {{"01", "8"}});
    addVoucher("2025", "12", "8", "DB", 4);
    // The runs share one voucher and follow one another. The first roll-up makes no row, the
    // stored procedure then makes one with debits of 4, and the second roll-up keeps that row but
    // takes its debits back to 0.
    const std::pair<const char*, Texts> amountsByMethod[] = {
        {rollUp, {}}, {storedProcedure, {"0|4|0"}}, {rollUp, {"0|0|0"}}, {"", {"0|4|0"}}};
    for (const auto& [method, amounts] : amountsByMethod) {
        rebuildMonth(method, 12);
        EXPECT_EQ(amountsOf("8", "2025", "12"), amounts) << method;
    }
}

TEST_P(Rebuild, NoValueIsCutToAWorkingWidth)
{
    const std::string account(30, '8'), value(20, 'v');
    addAccount(account.c_str());
    // Registers the six dimensions for the account, so that its balance row has to show all of
    // their values.
    for (const char* index : {"Ubicacion", "Grupo", "SubGrupo", "Producto", "Seccion", "Sucursal"})
        add("CUI", "COMPANIA,CUENTA,INDICE", {{"01", account, index}});
    add("MCP", "COMPANIA,MCPCNS,ANO,MES", {{"01", "V", "2025", "03"}});
    add("MCH", "COMPANIA,MCPCNS,ANO,MES,CUENTA,UBICACION,GRUPO,SUBGRUPO,PRODUCTO,SECCION,SUCURSAL,TIPO,VALOR",
        {{"01", "V", "2025", "03", account, value, value, value, value, value, value, "DB", 5}});

    for (const char* method : methods) {
        rebuildMonth(method, 3);
        EXPECT_THAT(
            rows(sql("SELECT CUENTA, UBICACION, GRUPO, SUBGRUPO, PRODUCTO, SECCION, SUCURSAL, DEBITOS "
                     "FROM SAC WHERE CUENTA = {} AND MES = '03'",
                account)),
            ElementsAre(fmt::format("{0}|{1}|{1}|{1}|{1}|{1}|{1}|5", account, value)))
            << method;
    }
    // The voucher was added without totals, so an empty audit also needs the last method,
    // reposting, to have written them.
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(Rebuild, APeriodThatFailsStaysAsItWasAndEndsTheRun)
{
    damage();
    setParameter("MCP:Totalizar", "0");
    open("Ambos");
    // Looks at rows with movements only, since rebuilding February rightly changes the openings of
    // the later months.
    const std::string fromMarchOn = "SELECT SACCNS, DEBITOS, CREDITOS FROM SAC WHERE MES >= '03' AND "
                                    "(DEBITOS <> 0 OR CREDITOS <> 0) ORDER BY COMPANIA, SACCNS";
    const Texts before = rows(fromMarchOn);
    // Only the second totalling fails, the one for March. A run that went on to April would meet
    // no further refusal and would change the rows compared below.
    user.watch = [totalled = 0](std::string_view statement) mutable {
        if (statement.starts_with("UPDATE MCP") && ++totalled == 2)
            throw SqlError(SqlError::Kind::other, "13", "disk full", std::string(statement));
    };
    // ?Button2 turns the marks round, so with none set it marks the whole list.
    user.press("?Button2");
    user.press("?Button3");

    EXPECT_EQ(user.message(), "disk full");
    // The failed transaction must be over before the message appears; otherwise other users would
    // wait until it is answered.
    EXPECT_NO_THROW(Transaction(db, "01", {}).commit()) << "held while the user reads";
    user.press("Continue");
    EXPECT_THAT(user.answer(), AllOf(HasSubstr("2025 03"), Not(HasSubstr("Terminado"))));
    EXPECT_EQ(rows(fromMarchOn), before);
    // February is done and has lost its mark. March keeps its mark, so the user can see where to
    // resume.
    EXPECT_THAT(Texts(user.rows("?List1")[0]), ElementsAre(_, "02", _, "0"));
    EXPECT_THAT(Texts(user.rows("?List1")[1]), ElementsAre(_, "03", _, "1"));
}

TEST_P(Rebuild, ARunThatFailsStillCarriesWhatItHadRebuiltToTheClosingPeriod)
{
    db.execute("UPDATE VCT SET FCIERRE = '20261231' WHERE COMPANIA = '01'");
    addAccount("8");
    rebuildAll(storedProcedure);

    for (const auto& [month, next] : {std::pair{"02", "03"}, {"12", "13"}}) {
        addVoucher("2025", month, "8", "DB", 1);
        open("Ambos", std::stoi(month));
        // Fails the first statement that reads the lines of the month after the voucher's. That
        // month is undone, but the one before it has been rebuilt and its new closing must still
        // travel on.
        user.watch = [failing = sql("MCH.MES = {}", next)](std::string_view statement) {
            if (statement.find(failing) != statement.npos)
                throw SqlError(SqlError::Kind::other, "13", "disk full", std::string(statement));
        };
        user.press("?Button4");
        EXPECT_EQ(user.answer(), "disk full");
        EXPECT_THAT(user.answer(), EndsWith(fmt::format("2025 {}, que quedó como estaba.", next)));
        EXPECT_THAT(audit(db), IsEmpty()) << month;
    }
    // One from February and one from December, both carried to the last month before the closing
    // date.
    EXPECT_THAT(amountsOf("8", "2026", "12"), ElementsAre("2|0|0"));
}

// The year's end inserts the next January's rows: a refusal there, or a server lost at any step, is told
// before the period is named.
TEST_P(Rebuild, ARefusedBalanceRowAndALostServerAreToldForWhatTheyAre)
{
    // The database itself refuses the rows of the next year.
    const auto refuseNextYear = [this](bool refuses) {
        const bool sqlite = GetParam() == Engine::sqlite;
        // PostgreSQL needs the name of the table to drop a trigger. The function stays behind,
        // which is why it is created with OR REPLACE for the next method.
        if (!refuses)
            db.execute(sqlite ? "DROP TRIGGER NO_2026" : "DROP TRIGGER NO_2026 ON SAC");
        else if (sqlite)
            db.execute("CREATE TRIGGER NO_2026 BEFORE INSERT ON SAC WHEN NEW.ANO = '2026' "
                       "BEGIN SELECT RAISE(ABORT, 'no hay sitio para 2026'); END");
        if (!refuses || sqlite)
            return;
        db.execute("CREATE OR REPLACE FUNCTION NO_2026() RETURNS trigger AS $$ BEGIN "
                   "RAISE EXCEPTION 'no hay sitio para 2026'; END $$ LANGUAGE plpgsql");
        db.execute("CREATE TRIGGER NO_2026 BEFORE INSERT ON SAC FOR EACH ROW WHEN (NEW.ANO = '2026') "
                   "EXECUTE FUNCTION NO_2026()");
    };
    // Serves as a pattern: the watcher throws a copy of it that carries the statement it was
    // given.
    const SqlError lost(
        SqlError::Kind::connectionLost, "08006", "server closed the connection unexpectedly", "");
    const auto toldLost = AllOf(StartsWith("Se perdió la conexión con la base de datos."),
        EndsWith("\n\nserver closed the connection unexpectedly"));
    const struct {
        const char* lostFrom; // the first statement that a lost server fails, and every one after it; or none
        Matcher<std::string> told;
    } cases[] = {
        {nullptr, EndsWith(" no hay sitio para 2026")},
        {"INSERT INTO SAC", toldLost},
        {"", toldLost},
    };
    for (const char* method : methods) {
        for (const auto& [lostFrom, told] : cases) {
            SCOPED_TRACE(fmt::format("{} {}", method, lostFrom ? lostFrom : "refused"));
            setParameter("SAC:Ejecuta", method);
            open("Reconstruir Saldos", 12);
            const Texts before = balances("ANO >= '2025'");
            if (!lostFrom)
                refuseNextYear(true);
            bool failed = false;
            user.watch = [&, lostFrom, lost](std::string_view statement) {
                // Once set, failed stays set, so the SELECTs and the end of the transaction are
                // refused too, as with a server that is gone. A null lostFrom never sets it and
                // leaves the refusal to the trigger.
                failed |= lostFrom && statement.starts_with(lostFrom) && !statement.starts_with("SELECT");
                if (failed)
                    throw SqlError(lost.kind(), lost.code(), lost.what(), std::string(statement));
            };
            user.press("?Button4");
            Texts shown;
            // Collects the messages in the order shown until none is left, so that a third one, or
            // the two in reverse, would fail the check.
            for (MessageSight box; !(box = user.messageBox()).text.empty();) {
                shown.push_back(box.text);
                user.answer(box.buttons.front() == "Continue" ? "Continue" : "OK");
            }
            EXPECT_THAT(shown,
                ElementsAre(told, "El proceso se detuvo en el periodo 2025 12, que quedó como estaba."));
            // The watcher refers to failed, which ends with this pass, and it must not refuse the
            // statements that follow.
            user.watch = {};
            if (!lostFrom)
                refuseNextYear(false);
            // Nothing of the failed run may remain. Next January is therefore still unopened, and
            // the next case has to insert its rows again.
            EXPECT_EQ(balances("ANO >= '2025'"), before);
            user.quit();
        }
    }
}

TEST_P(Rebuild, MarkedPeriodsCarryThroughThoseLeftOut)
{
    addAccount("8");
    addVoucher("2025", "02", "8", "DB", 1);
    addVoucher("2025", "06", "8", "DB", 2);
    open("Ambos");
    // January is closed, so row 1 is February and row 5 is June. March to May are not marked but
    // must still open with February's 1, and the months after June with 3.
    user.row("?List1", 1);
    user.row("?List1", 5);
    user.press("?Button3");
    EXPECT_EQ(user.answer(), "Proceso Terminado");
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(Rebuild, StopsWhenAnotherUserHoldsTheBooks)
{
    open("Totalizar Movimientos Contables");
    // Holds the books of company 01 on another connection until the test ends, so the run cannot
    // begin its first period, February.
    const Transaction holding = beginSave(db, "01");
    user.press("?Button4");
    EXPECT_THAT(user.answer(), StartsWith("Las tablas para este proceso"));
    EXPECT_THAT(user.answer(), HasSubstr("2025 02"));
}

TEST_P(Rebuild, TheWindowListsMarksAndProcessesTheOpenPeriods)
{
    user.run("WinRecSAC");
    EXPECT_FALSE(user.visible("?Button3") || user.visible("?Button4"));
    db.execute("UPDATE CPC SET CERRADO = 1 WHERE ANO = '2026' AND MES > '01'");
    // Only a CERRADO of 1 takes a period off the list: month 13, at 2, is still shown below.
    db.execute("UPDATE CPC SET CERRADO = 2 WHERE MES = '13' AND ANO = '2025'");
    choosePeriod(12);
    EXPECT_THAT(user.column("?List1", "Mes"), ElementsAre("12", "13", "01"));
    EXPECT_EQ(user.text("?GLO:FCIERRE"), "31.12.2025");

    user.press("?Button4");
    EXPECT_EQ(user.answer(), "Seleccione el Proceso a Realizar");
    EXPECT_EQ(user.focus(), "?LOC:PROCESO");

    user.row("?List1", 2);
    // Turns round the marks, so the one set on row 2 is cleared and the other two are set.
    user.press("?Button2");
    EXPECT_THAT(user.column("?List1", "Marca"), ElementsAre("1", "0", "1"));
    // Clears the marks, so that marking row 2 leaves month 13 as the only one to process.
    user.press("?Button1");
    user.row("?List1", 2);

    damage();
    const Texts damaged = balances();
    user.choose("?LOC:PROCESO", "Totalizar Movimientos Contables");
    user.press("?Button3");
    EXPECT_EQ(user.text("?LOC:DSCPRO") + user.text("?LOC:DSCPORCENT"), "") << "while the message is up";
    EXPECT_EQ(user.answer(), "Proceso Terminado");
    // damage() has set TOTALDEBITO to 1 throughout company 01, so another value shows which months
    // were totalled. The balances stay damaged, as this process does not touch them.
    EXPECT_THAT(
        rows("SELECT DISTINCT MES FROM MCP WHERE COMPANIA = '01' AND TOTALDEBITO <> 1"), ElementsAre("13"));
    EXPECT_EQ(balances(), damaged);
    EXPECT_THAT(user.column("?List1", "Marca"), Each("0"));
    // The window shows the chosen 2025 12 again and not month 13, which it processed last.
    EXPECT_EQ(user.text("?GLO:ANO") + user.text("?GLO:MES") + user.text("?LOC:DSCPRO"), "202512");

    user.press("?Close");
    EXPECT_EQ(user.global("GLO:ANO"), "");
}

// This window lets a period be chosen but lists nothing, and its button neither tells the user
// anything nor ends it.
TEST_P(Rebuild, TheIdleWindowDoesNothing)
{
    user.run("WinRecSACxxxx");
    choosePeriod(3);
    EXPECT_EQ(user.text("?GLO:MES"), "03");
    EXPECT_THAT(user.rows("?List1"), IsEmpty());
    user.press("?Button4");
    EXPECT_EQ(user.message(), "");
    EXPECT_FALSE(user.response());
}

} // namespace
} // namespace vorn
