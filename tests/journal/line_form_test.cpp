/*
 * Plays an accountant who enters journal lines, and checks what the line form answers, shows,
 * enables and finally saves. The stories reach the form through a May voucher of their own, except
 * the last, which opens a line already there in March. What the form shows is compared with the
 * rows that savedLines reads back from MCH, or with the totals in MCP. The journal takes its
 * rounding when it opens, so a story that changes that parameter has to leave the journal and open
 * it again before the change counts.
 */
#include "journal/journal_desk.h"

namespace vorn {
namespace {

using namespace testing;

class LineForm : public JournalDesk {
protected:
    // The header comes first because ?Insert adds its line to the voucher that enterHeader leaves
    // current.
    void openNewLine()
    {
        openPeriod(user, 5);
        enterHeader(user, "NC");
        user.press("?Insert");
    }

    // Selects by month and not by voucher. That is enough because May has no lines until a story
    // saves some, as the first test shows when it escapes from its form and finds none.
    Texts savedLines(const std::string& columns)
    {
        return rows("SELECT " + columns + " FROM MCH WHERE MES = '05' ORDER BY NROASIENTO");
    }
};
VORN_ON_BOTH_ENGINES(LineForm);

TEST_P(LineForm, OnlyADetailAccountTakesALine)
{
    openNewLine();
    fillLine(user, {{"CUENTA", "4135"}});
    EXPECT_EQ(user.answer(), "Cuenta no es de Detalle");
    EXPECT_EQ(user.focus(), "?MCH:CUENTA");
    // The code is checked twice, with two wordings: on leaving the entry, and again on OK. A
    // warning already answered must not let the line through.
    user.press("?OK");
    EXPECT_EQ(user.answer(), "Cuenta debe ser de Detalle");
    // One that carries a dimension is refused as such before the dimension is asked for.
    fillLine(user, {{"CUENTA", "5105"}});
    EXPECT_EQ(user.answer(), "Cuenta no es de Detalle");
    user.press("?OK");
    EXPECT_EQ(user.answer(), "Cuenta debe ser de Detalle");
    EXPECT_EQ(user.focus(), "?MCH:CUENTA");

    // The name follows the code, also when no account of that code is chosen.
    EXPECT_NE(user.text("?LOC:NOMCUENTA"), "");
    // No account has the code 1110x, so the list opens by itself. Escape keeps the code as typed
    // but clears the name, which would otherwise still be that of 5105.
    fillLine(user, {{"CUENTA", "1110x"}});
    EXPECT_EQ(user.caption(), "Cuentas de Detalle");
    user.key("Escape");
    EXPECT_EQ(user.focus(), "?MCH:CUENTA");
    EXPECT_EQ(user.text("?MCH:CUENTA"), "1110x");
    EXPECT_EQ(user.text("?LOC:NOMCUENTA"), "");
    user.key("F4");
    user.keys("energía{Enter}");
    EXPECT_EQ(user.text("?MCH:CUENTA"), "513530");

    fillLine(user, {{"VALOR", "12a"}});
    EXPECT_THAT(user.answer(), HasSubstr("no es válido"));
    EXPECT_EQ(user.text("?MCH:VALOR"), "12a");
    user.key("Escape");
    EXPECT_EQ(user.procedure(), "BrwMCP");
    EXPECT_THAT(savedLines("CUENTA"), IsEmpty());
}

TEST_P(LineForm, TheAccountOpensItsDimensionsAndOneValueImpliesOthers)
{
    openNewLine();
    EXPECT_FALSE(user.enabled("?MCH:CCOSTO"));
    // The account has to be typed first, since the cost centre is disabled until an account that
    // carries it is entered. No area is typed, yet COM appears: it is implied by the other
    // dimensions.
    fillLine(user, {{"CUENTA", "510506"}, {"VALOR", "10"}, {"CCOSTO", "200"}, {"DPTO", "LOG"}});
    EXPECT_EQ(user.text("?MCH:AREA"), "COM");
    user.press("?OK");
    EXPECT_THAT(user.answer(), HasSubstr("Tercero"));
    fillLine(user, {{"IDTERCERO", "123"}});
    EXPECT_EQ(user.focus(), "?MCH:IDTERCERO");
    // The list behind the button supplies the third party, saved as 901102938 in place of the 123
    // that was typed.
    user.press("?Button14");
    user.keys("inés{Enter}");
    EXPECT_EQ(user.text("?LOC:DSCTERCERO"), "Tienda Doña Inés S.A.S.");
    user.press("?OK");

    // The next line starts as a copy, and keeps only what its own account carries.
    fillLine(user, {{"CUENTA", "513530"}, {"CCOSTO", "300"}});
    user.press("?OK");
    // The amount typed is 7, but 10 is saved: Ctrl+' brings back the value of the line before in
    // the entry that Alt+V reaches. The cost centre typed here, 100, is left as it is.
    user.type("?MCH:VALOR", "7");
    user.type("?MCH:CCOSTO", "100");
    user.key("Alt+V");
    user.key("Ctrl+'");
    user.press("?OK");
    // Third party, area and department are blank from the second line on, because 513530 does not
    // carry them although 510506, from which the line was copied, does.
    EXPECT_THAT(savedLines("CUENTA, VALOR, IDTERCERO, CCOSTO, AREA, DPTO, N_PRESTAMO, IDMANUAL"),
        ElementsAre("510506|10|901102938|200|COM|LOG|202505|1", "513530|10||300|||202505|1",
            "513530|10||100|||202505|1"));
}

// However the list is left, the form follows the code that stays in the entry.
TEST_P(LineForm, AnAccountListLeftWithoutAChoiceLeavesTheFormAsTheCodeSays)
{
    openNewLine();
    for (const bool throughTheButton : {false, true}) {
        SCOPED_TRACE(throughTheButton ? "..." : "entry");
        // Both passes begin with an account that enables the cost centre. Without that, the second
        // pass would find it disabled from the first, and the check at its end would prove
        // nothing.
        fillLine(user, {{"CUENTA", "510506"}});
        EXPECT_TRUE(user.enabled("?MCH:CCOSTO"));
        if (throughTheButton) {
            // Goes back to the account entry and types there without leaving it, so that the
            // button opens the list and not the check made on leaving.
            user.key("Shift+Tab");
            user.keys("1110x");
            user.press("?CallLookup");
        } else {
            fillLine(user, {{"CUENTA", "1110x"}});
        }
        EXPECT_EQ(user.caption(), "Cuentas de Detalle");
        user.key("Escape");
        EXPECT_EQ(user.text("?MCH:CUENTA"), "1110x");
        EXPECT_EQ(user.text("?LOC:NOMCUENTA"), "");
        EXPECT_FALSE(user.enabled("?MCH:CCOSTO"));
    }
    // The first Escape leaves the line form and the second the browse.
    user.key("Escape");
    user.key("Escape");
}

// A statement that the database refuses is shown, and copied, as it was sent.
TEST_P(LineForm, ARefusedReadingShowsItsStatementWithItsValues)
{
    // The table name is captured by copy because the watcher outlives this call. There is one
    // watcher at a time, so refusing DTUP lets CUGH be read again.
    const auto refuse = [this](std::string table) {
        user.watch = [table](std::string_view statement) {
            if (statement.find("FROM " + table + " WHERE") != statement.npos)
                throw SqlError(SqlError::Kind::other, "10", "disk I/O error", std::string(statement));
        };
    };
    setParameter("MCH:MNJ_Convenio", "1");
    refuse("CUGH");
    user.run("BrwMCP");
    EXPECT_THAT(user.answer(),
        AllOf(StartsWith("disk I/O error SELECT "),
            EndsWith("FROM CUGH WHERE COMPANIA = '01' AND AGRUPACION = 'AGC:Suministro'")));
    user.key("Escape");

    refuse("DTUP");
    openNewLine();
    fillLine(user, {{"CUENTA", "510506"}, {"CCOSTO", "200"}});
    EXPECT_EQ(user.answer(), "disk I/O error");
    // Here the reason and the statement come as two answers, where the refusal on opening the
    // browse gave both in one. The second answer is the text that must also be on the clipboard.
    const std::string statement = user.answer();
    EXPECT_THAT(statement,
        HasSubstr("FROM DTUP WHERE COMPANIA = '01' AND INDICEPAPA = 'Ccosto' AND CODIGOPAPA = '200'"));
    EXPECT_EQ(user.clipboard(), statement);
    user.watch = {};
    user.key("Escape");
}

TEST_P(LineForm, TheAmountWithheldFollowsFromBaseAndRate)
{
    // With rounding 0 the base stays as typed; with 1 it is worked back from the rounded amount.
    // For example, 2,234,567 at 3.5 % is 78,209.845, shown as 78,210, and 78,210 / 0.035 is
    // 2,234,571.43, shown as 2,234,571.
    const struct {
        const char* rounding;
        const char* rate;
        const char* base;
        const char* amountShown;
        const char* baseShown;
    } cases[] = {
        {"0", "3.5", "2234567", "78,210.00", "2,234,567.00"},
        {"1", "3.5", "2234567", "78,210.00", "2,234,571.00"},
        {"0", "2.5", "1999980", "50,000.00", "1,999,980.00"},
        // 2,335.49995 and 4.49995 are rounded once, as they are, and not first to ten-thousandths.
        {"0", "3.5", "66728.57", "2,335.00", "66,728.57"},
        {"0", "3.5", "128.57", "4.00", "128.57"},
        {"1", "3.5", "66728.57", "2,335.00", "66,714.00"},
        // The whole base would be 10,000,000,000,000, more than the entry takes.
        {"1", "10", "9999999999999.99", "1,000,000,000,000.00", "9,999,999,999,999.99"},
    };
    openNewLine();
    fillLine(user, {{"CUENTA", "236530"}, {"VALORBASE", "1345000"}});
    EXPECT_EQ(user.answer(), "Valor de la Base Por Debajo del Minimo");
    user.key("Escape");
    // The rounding is the one in force when the journal opened.
    for (const auto& [rounding, rate, base, amountShown, baseShown] : cases) {
        // Each pass starts with the browse still open and the line form closed. This Escape closes
        // the browse, so that openNewLine opens the journal anew and it reads the parameter set
        // next.
        user.key("Escape");
        setParameter("MCH:RoundMCH", rounding);
        openNewLine();
        // The parameter is turned round while the form is open. A form that read it only when
        // computing would show the other case's base.
        setParameter("MCH:RoundMCH", *rounding == '0' ? "1" : "0");
        // The base under test is typed last, with the rate already in place, so that the amount
        // shown comes from both.
        fillLine(user,
            {{"CUENTA", "236530"}, {"VALORBASE", "3000000"}, {"PORCENTAJE", rate}, {"VALORBASE", base}});
        // A base below the concept's minimum is warned of, and withheld from all the same.
        if (!user.message().empty()) {
            EXPECT_EQ(user.answer(), "Valor de la Base Por Debajo del Minimo");
        }
        EXPECT_EQ(user.text("?MCH:VALOR"), amountShown);
        EXPECT_EQ(user.text("?MCH:VALORBASE"), baseShown);
        user.key("Escape");
    }

    user.key("Escape");
    setParameter("MCH:RoundMCH", "0");
    openNewLine();
    fillLine(user,
        {{"CUENTA", "236530"}, {"VALORBASE", "3000000"}, {"PORCENTAJE", "2.5"}, {"VALORBASE", "1999980"}});
    // Choosing another concept brings its own rate: the amount becomes 199,998, which is 10 % of
    // the base that stayed. Typing a concept, as done next, empties the base instead.
    user.press("?Button17");
    user.keys("HONO{Enter}");
    EXPECT_EQ(user.text("?MCH:VALOR"), "199,998.00");
    fillLine(user, {{"CPTORETEN", "SERV"}});
    EXPECT_EQ(user.text("?MCH:VALORBASE"), "0.00");
    // An amount typed by hand wins over the computed one: 4 % of 1,999,980 is 79,999.2, but 80,000
    // is saved.
    fillLine(user, {{"VALORBASE", "1999980"}, {"IDTERCERO", "830214567"}, {"VALOR", "80000"}});
    user.press("?OK");
    // The new line copies the amount, but concept, base and rate are dropped because 110505 takes
    // no withholding.
    fillLine(user, {{"CUENTA", "110505"}});
    user.press("?OK");
    EXPECT_THAT(savedLines("VALOR, CPTORETEN, VALORBASE, PORCENTAJE"),
        ElementsAre("80000|SERV|1999980|4", "80000||0|0"));
}

// So are the totals of the lines that its forms save and of those that it deletes.
TEST_P(LineForm, TheVoucherIsTotalledAsTheJournalWasOpened)
{
    const std::string totals = "SELECT TOTALDEBITO FROM MCP WHERE MES = '05' AND TOTALDEBITO > 0";
    openNewLine();
    // Set after the journal was opened, so it must not count yet: 500.35 + 100.25 stays 600.6.
    setParameter("MCH:RoundMCH", "1");
    fillLine(user, {{"CUENTA", "110505"}, {"VALOR", "500.35"}});
    user.press("?OK");
    fillLine(user, {{"VALOR", "100.25"}});
    user.press("?OK");
    user.key("Escape");
    EXPECT_THAT(rows(totals), ElementsAre("600.6"));
    user.press("?Delete");
    user.answer("Yes");
    EXPECT_THAT(rows(totals), ElementsAre("500.35"));

    user.key("Escape");
    openPeriod(user, 5);
    // End goes to the month's last voucher, the one written above. Its 500.35 and the new 100.25
    // make 600.60, which the reopened journal rounds to 601.
    user.key("End");
    user.press("?Insert");
    fillLine(user, {{"CUENTA", "110505"}, {"VALOR", "100.25"}});
    user.press("?OK");
    user.key("Escape");
    EXPECT_THAT(rows(totals), ElementsAre("601"));
}

TEST_P(LineForm, LinesOfAnAgreementInvoiceTakeItsAgreementButWithholdingsDoNot)
{
    user.logIn("CONTADOR");
    openPeriod(user, 5);
    user.press("?Insert:2");
    user.press("?MCP:IND_CONVENIO");
    user.type("?MCP:CONVENIO", "CLINICA");
    // SURT is not a concept of this agreement, so the list of those that are opens. Enter then
    // takes FLET, as the saved line shows.
    user.type("?MCP:CPTCONVENIO", "SURT");
    EXPECT_THAT(user.column("?BROWSE:1", "Concepto"), ElementsAre("ALIM", "FLET"));
    user.key("Enter");
    user.type("?MCP:COMPROBANTE", "FV");
    user.press("?OK");

    user.press("?Insert");
    fillLine(user, {{"CUENTA", "413505"}, {"N_PRESTAMO", "2025"}});
    EXPECT_EQ(user.procedure(), "SlcCPCg");
    // Takes January, saved as 202501. The check of ?Insert:2 at the end makes sure that a period
    // chosen for a line does not become the journal's own.
    user.key("Enter");
    // The agreement's fields follow the check box as it is pressed,
    user.press("?MCH:MNJ_CONVENIO");
    EXPECT_FALSE(user.visible("?MCH:CONVENIO"));
    user.press("?MCH:MNJ_CONVENIO");
    EXPECT_TRUE(user.visible("?MCH:CONVENIO"));
    user.press("?OK");
    // but not an account that clears it: a withholding takes no part, and the fields stand empty but shown
    // until the check box is pressed again. Only a line that takes part must fill them.
    fillLine(user, {{"CUENTA", "236515"}});
    EXPECT_FALSE(user.checked("?MCH:MNJ_CONVENIO"));
    EXPECT_TRUE(user.visible("?MCH:CONVENIO"));
    EXPECT_EQ(user.text("?MCH:CONVENIO"), "");
    fillLine(user, {{"VALORBASE", "100"}, {"IDTERCERO", "830214567"}});
    user.press("?OK");
    user.key("Escape");
    EXPECT_THAT(savedLines("MNJ_CONVENIO, CONVENIO, CPTCONVENIO, N_PRESTAMO"),
        ElementsAre("F|CLINICA|FLET|202501", "N|||202501"));
    // January is closed, but the journal is still in May.
    EXPECT_TRUE(user.enabled("?Insert:2"));
}

TEST_P(LineForm, TheReducedFormAddsALineLikeTheVouchersLast)
{
    openPeriod(user, 5);
    enterHeader(user, "NC");
    enterLines(user, {{"110505", "DB", "25"}});
    user.key("Escape");

    user.run("FrmMCH_Copy");
    user.keys("202505{Enter}");
    EXPECT_EQ(user.text("?MCH:VALOR"), "25.00");
    EXPECT_EQ(user.focus(), "?MCH:CUENTA");
    EXPECT_FALSE(user.visible("?TAB2"));
    fillLine(user, {{"CUENTA", "4135"}});
    EXPECT_EQ(user.answer(), "Cuenta no es de Detalle");
    user.press("?OK");
    EXPECT_EQ(user.answer(), "Cuenta debe ser de Detalle") << "the accounts under it would not show the line";
    // A code of 9 is not enough to name a third party, so the list opens and Enter takes the row
    // it stands on.
    fillLine(user, {{"CUENTA", "130505"}, {"IDTERCERO", "9"}});
    EXPECT_EQ(user.caption(), "Terceros");
    user.key("Enter");
    user.press("?OK");
    EXPECT_EQ(user.response(), Response::completed);
    // The first line's 25 and the 25 that the copy took over, on the same side.
    EXPECT_THAT(rows("SELECT TOTALDEBITO FROM MCP WHERE MES = '05'"), ElementsAre("50"));

    db.execute("UPDATE PERMISO SET A_ADI = 0 WHERE GRUPO = 'CONT'");
    user.logIn("CONTADOR");
    user.run("FrmMCH_Copy");
    EXPECT_EQ(user.response(), Response::cancelled) << "the menu adds no line without the right to insert";
}

TEST_P(LineForm, TheLongestNamesStillFitTheScreen)
{
    const std::string name = "GASTOS DIVERSOS DE ADMINISTRACION NO DEDUCIBLES DE LA RENTA";
    db.execute("UPDATE CUE SET NOMCUENTA = ? WHERE CUENTA = '519595'", {name});
    // Without a condition, so that the long name shows whichever third party the line carries.
    db.execute("UPDATE PRO SET RAZONSOCIAL = ?", {name});
    openPeriod(user, 3);
    user.doubleClick("?LIST", 2);
    EXPECT_EQ(user.text("?LOC:NOMCUENTA"), name);
    user.key("Tab"); // the user fails on a window that is too large
}

} // namespace
} // namespace vorn
