/*
 * Plays whole sessions in the voucher browses and their forms, from entry and numbering to
 * printing, queries and rights. The usual path is to open a period, enter a header, enter lines
 * under it and press F5, which gives the voucher its number if the lines balance; until then its
 * number is empty. That order matters, because lines go to the current voucher. Results are read
 * twice, from the controls and from the tables. A second user on the same database shows what
 * happens when both work on one voucher.
 */
#include "journal/journal_desk.h"

#include <fstream>

namespace vorn {
namespace {

using namespace testing;

class Journal : public JournalDesk {};
VORN_ON_BOTH_ENGINES(Journal);

TEST_P(Journal, AVoucherIsEnteredBalancedAndNumberedByKeyboardAlone)
{
    // The header's date is never typed below, so the stored 20250520 can only come from this
    // clock.
    user.clock.moment.date = Date(2025, 5, 20);
    user.run("BrwMCP");
    user.key("F2");
    user.keys("mayo{Enter}");
    user.key("Insert");
    user.keys("{Tab}CE{Tab}Honorarios de mayo{Enter}");
    user.key("Alt+N");
    user.keys("511025{Tab}1000000{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}100{Tab}830214567{Tab}");
    EXPECT_EQ(user.text("?LOC:DSCCCOSTO"), "Administración");
    user.key("F4");
    user.keys("{Enter}{Enter}");
    // No value is typed for this line, only its base: 1,000,000 at the account's 10.00 % gives the
    // 100,000.00 credit that the log shows.
    user.keys("236515{Tab}{Tab}C{Tab}{Tab}{Tab}1000000{Enter}");
    EXPECT_EQ(user.action(), "Adiciona Movimiento");
    // The form stays open for another line after each save, so this is typed straight on, and the
    // Escape after it is what leaves the form. 100,000 and 900,000 in credits now meet the debit
    // of 1,000,000.
    user.keys("111005{Tab}900000{Enter}");
    user.key("Escape");

    // The lines do not appear in the order of entry; the values follow the accounts, 111005,
    // 236515 and 511025.
    EXPECT_THAT(user.column("?LIST", "Valor"), ElementsAre("900,000.00", "100,000.00", "1,000,000.00"));
    EXPECT_EQ(user.text("?LOC:DESCUADRE"), "Movimiento Cuadrado");
    user.key("F5");
    const std::string number = user.current("?BROWSE:1", "Documento");
    EXPECT_THAT(user.column("?LIST", "Documento"), AllOf(SizeIs(3), Each(number)));
    EXPECT_THAT(shownLog(user),
        AllOf(HasSubstr("PERIODO:     2025 05"), HasSubstr("DOCUMENTO:   " + number + "\n"),
            HasSubstr("CUENTA:      236515              100,000.00 CR  CP:  TERCERO : 830214567"
                      " BASE:     1,000,000.00 %:  10.00")));
    EXPECT_THAT(rows("SELECT FECHACTABLE, DIA, USUARIO, DETALLE FROM MCP WHERE MES = '05'"),
        ElementsAre("20250520|20|ADMIN|Honorarios de mayo"));
}

TEST_P(Journal, OnlyAVoucherThatBalancesToTheCentIsNumberedAndOnlyOnce)
{
    openPeriod(user, 3);
    enterHeader(user, "AJ");
    user.key("F5");
    EXPECT_EQ(shownLog(user), "DOCUMENTO SIN MOVIMIENTOS\n");

    // The difference is debits less credits, 0.10 - 0.30 = -0.20, so a negative figure means that
    // debits are short.
    enterLines(user, {{"110505", "DB", "0.10"}, {"413505", "CR", "0.30"}});
    EXPECT_EQ(user.text("?LOC:DESCUADRE"), "Movimiento Descuadrado");
    EXPECT_EQ(user.text("?LOC:VR_DESCUADRE"), "-0.20");
    user.key("F5");
    EXPECT_EQ(shownLog(user), "DOCUMENTO DESCUADRADO\nVALOR DEBITO  0.10\nVALOR CREDITO 0.30\n");

    // 0.10 + 0.20 must equal 0.30 exactly. In binary floating point it does not, so totals held as
    // doubles and compared directly would leave this voucher unbalanced.
    enterLines(user, {{"110505", "DB", "0.20"}});
    // The second user reads the voucher while it has no number, and the assertion below makes sure
    // of it. Both then press F5 on what looks unnumbered to them, and the second press must find
    // 000002 rather than draw 000003.
    User other(database);
    openPeriod(other, 3);
    other.type("?MCP:COMPROBANTE", "AJ");
    ASSERT_EQ(other.current("?BROWSE:1", "Documento"), "");
    for (User* each : {&user, &other}) {
        each->key("F5");
        EXPECT_EQ(each->current("?BROWSE:1", "Documento"), "000002");
    }
}

TEST_P(Journal, ALineIsChangedAndDeletedButNotFromUnderAnotherUser)
{
    openPeriod(user, 5);
    enterHeader(user, "NC");
    enterLines(user, {{"110505", "DB", "100"}, {"413505", "CR", "100"}});
    User other(database);
    openPeriod(other, 5);
    user.row("?LIST", 1);
    // The question stays unanswered while the other user saves the same line, so the Yes further
    // down confirms a deletion of a row that has changed since it was read.
    user.key("Delete");

    other.press("?Change");
    fillLine(other, {{"CUENTA", "111005"}, {"VALOR", "150"}});
    other.press("?OK");
    EXPECT_EQ(other.current("?BROWSE:1", "Total Debito"), "150.00");
    EXPECT_EQ(user.answer("Yes"), "Desea borrar el registro ?");
    EXPECT_EQ(user.answer(), "Otro usuario modificó o borró este registro después de que usted lo leyó.");
    EXPECT_THAT(user.column("?LIST", "Valor"), ElementsAre("150.00", "100.00"));

    // Now the other way round: the form is open on the line when the line is deleted. The save
    // must fail and leave the typed 175.00 on the screen, so that the work is not lost.
    other.press("?Change");
    fillLine(other, {{"VALOR", "175"}});
    user.row("?LIST", 1);
    user.press("?Delete");
    user.press("Yes");
    EXPECT_EQ(user.current("?BROWSE:1", "Total Debito"), "0.00");
    other.press("?OK");
    EXPECT_THAT(other.answer(), HasSubstr("No se pudo guardar"));
    EXPECT_EQ(other.text("?MCH:VALOR"), "175.00");
}

TEST_P(Journal, AChangeOfTypeRenumbersTheVoucherOrChangesNothing)
{
    bool refuseNumbers = true;
    // Fails the statement that carries the new type to the lines. It is matched by its opening
    // words, so rewording that UPDATE would let the first save succeed and the test would no
    // longer reach the failure.
    user.watch = [&](std::string_view statement) {
        if (refuseNumbers && statement.starts_with("UPDATE MCH SET COMPROBANTE"))
            throw SqlError(SqlError::Kind::other, "1", "disco lleno", std::string(statement));
    };
    openPeriod(user, 3);
    user.type("?MCP:COMPROBANTE", "CE");
    // Takes in the numbering rows of CBTN as well as the headers, because a failed change must
    // leave neither a retyped voucher nor a new numbering row. The query has no order, hence the
    // unordered comparison.
    const std::string state =
        "SELECT COMPROBANTE, DOCUMENTO FROM MCP UNION ALL SELECT COMPROBANTE, ANO FROM CBTN";
    const Texts before = rows(state);
    user.key("Enter");
    user.type("?MCP:COMPROBANTE", "NC");
    user.press("?OK");
    EXPECT_THAT(
        shownLog(user), AllOf(StartsWith("ERROR EN SENTENCIA SQL UPDATE MCH"), HasSubstr("disco lleno")));
    EXPECT_THAT(rows(state), UnorderedElementsAreArray(before));
    user.press("OK");

    refuseNumbers = false;
    // The form is still open with NC in it after the failure, so pressing OK again is enough to
    // repeat the save.
    user.press("?OK");
    EXPECT_EQ(user.current("?BROWSE:1", "Comprobante"), "NC");
    EXPECT_THAT(user.column("?LIST", "Comprobante"), Each("NC"));
    EXPECT_THAT(user.column("?LIST", "Documento"), Each(user.current("?BROWSE:1", "Documento")));
    // The voucher is changed in place and adds no header, so the one row more is the numbering row
    // that NC gets for its year.
    EXPECT_THAT(rows(state), SizeIs(before.size() + 1));
}

TEST_P(Journal, ThePeriodDecidesWhatMayBeUpdated)
{
    // A button counts only when it is both visible and enabled. Names ending in ":2" act on
    // vouchers, the others on lines.
    const auto usable = [&] {
        Texts names;
        for (const char* name : {"?Insert:2", "?Change:2", "?Delete:2", "?Insert", "?Change", "?Delete"}) {
            if (user.visible(name) && user.enabled(name))
                names.push_back(name);
        }
        return names;
    };
    user.run("BrwMCP");
    EXPECT_THAT(usable(), IsEmpty());
    choosePeriod(user, 13);
    EXPECT_THAT(usable(), IsEmpty());
    // A period with no vouchers offers nothing to change or delete and no voucher to put a line
    // under, so inserting a voucher is all that is left.
    choosePeriod(user, 6);
    EXPECT_THAT(usable(), ElementsAre("?Insert:2"));
    choosePeriod(user, 1);
    EXPECT_THAT(usable(), ElementsAre("?Change:2"));
    // In a closed period the button can still be pressed, but it is answered with a message and
    // the form does not open.
    user.press("?Change:2");
    EXPECT_EQ(user.answer(), "Periodo Cerrado 202501");
    EXPECT_EQ(user.procedure(), "BrwMCP");
    user.key("Escape");

    // The browse was left before this and is run anew by openPeriod, so the parameter is in place
    // when it opens. Period 13 has no month of its own: a new voucher there is dated 31 December.
    setParameter("MCH:Editar_MES13", "1");
    openPeriod(user, 13);
    EXPECT_THAT(usable(), SizeIs(6));
    enterHeader(user, "CI");
    EXPECT_EQ(user.current("?BROWSE:1", "Fecha Contable"), "31.12.2025");
}

TEST_P(Journal, AMonthlyTypeIsNumberedInItsMonthAndTheReportMayBeLeftOut)
{
    setParameter("MCH:Rpt_RRU", "0");
    // A monthly type counts afresh in each month, so this voucher becomes 000001, where a yearly
    // AJ in the same period would be 000002. Its counter is kept under "202503" in the column that
    // otherwise holds just the year.
    db.execute("UPDATE CBT SET INDMENSUAL = '1' WHERE COMPROBANTE = 'AJ'");
    openPeriod(user, 3);
    enterHeader(user, "AJ");
    enterLines(user, {{"110505", "DB", "10"}, {"413505", "CR", "10"}});
    user.key("F5");
    EXPECT_EQ(user.current("?BROWSE:1", "Documento"), "000001");
    EXPECT_THAT(user.opened(), IsEmpty());
    EXPECT_THAT(rows("SELECT ANO, CONSECUTIVO FROM CBTN WHERE COMPROBANTE = 'AJ' AND ANO <> '2025'"),
        ElementsAre("202503|1"));
}

TEST_P(Journal, AUserWhoOnlyViewsCannotNumber)
{
    user.logIn("CONSULTA");
    openPeriod(user, 3);
    user.type("?MCP:COMPROBANTE", "NC");
    ASSERT_EQ(user.current("?BROWSE:1", "Documento"), "");
    // Each key would open a form, a question or a log for a user with the rights, so staying in
    // the browse with nothing opened shows that all four were ignored.
    for (const char* key : {"F5", "Insert", "Enter", "Delete"})
        user.key(key);
    EXPECT_EQ(user.procedure(), "BrwMCP");
    EXPECT_THAT(user.opened(), IsEmpty());
}

// MARIA's group, as the README sets it up: vouchers are inserted and changed, lines entered and corrected,
// and none deleted; elsewhere she only looks.
const std::vector<Row> clerksRights{{"CAJA", "Vorn1:BrwMCP", 1, 1, 0, 1},
    {"CAJA", "Vorn1:FrmMCP", 1, 1, 0, 1}, {"CAJA", "Vorn1:FrmMCH", 1, 1, 0, 1}, {"CAJA", "*", 0, 0, 0, 1}};

TEST_P(Journal, AClerkEntersNumbersAndCorrectsVouchersButDeletesNoLine)
{
    add("USR", "USUARIO,GRUPO,IDSEDE", {{"MARIA", "CAJA", "01"}});
    // The four figures of a row follow this column order: add, change, delete, view. The group may
    // thus add and change in the three named procedures, and the '*' row covers the rest with
    // viewing alone.
    add("PERMISO", "GRUPO,PROCEDIMIENTO,A_ADI,A_MOD,A_BOR,A_VERONLY", clerksRights);
    user.logIn("MARIA");
    user.clock.moment.date = Date(2025, 5, 20);
    openPeriod(user, 5);
    enterHeader(user, "CE");
    EXPECT_EQ(user.procedure(), "BrwMCP") << user.message();
    enterLines(user, {{"110505", "DB", "10"}, {"413505", "CR", "10"}});
    user.key("F5");
    EXPECT_EQ(user.current("?BROWSE:1", "Documento"), "000008");

    user.row("?LIST", 1);
    user.press("?Change");
    user.type("?MCH:DETALLE", "Corregido");
    user.press("?OK");
    user.press("?Change:2");
    user.type("?MCP:DETALLE", "Caja de mayo");
    user.press("?OK");
    EXPECT_EQ(user.message(), "");
    // The button is hidden, but the Delete key is a separate way to the same action and is tried
    // too. An empty message means that not even the question was asked.
    EXPECT_FALSE(user.visible("?Delete"));
    user.row("?LIST", 2);
    user.key("Delete");
    EXPECT_EQ(user.message(), "");
    EXPECT_THAT(rows("SELECT USUARIO, DOCUMENTO, DETALLE FROM MCP WHERE MES = '05'"),
        ElementsAre("MARIA|000008|Caja de mayo"));
    // CR sorts before DB, so the credit line comes first and the corrected debit line, the first
    // in the list, comes second.
    EXPECT_THAT(rows("SELECT USUARIO, DOCUMENTO, DETALLE FROM MCH WHERE MES = '05' ORDER BY TIPO"),
        ElementsAre("MARIA|000008|Caja general", "MARIA|000008|Corregido"));
}

// The forms have rights of their own. One that may not do what it was opened for says so first, and shows the
// row with nothing to type into.
TEST_P(Journal, AFormOpenedForWhatItsRightsDoNotAllowOnlyShowsTheRow)
{
    const struct {
        Row formRights; // of FrmMCH; FrmMCP falls to '*'
        std::string button;
        std::string words; // of the message; none when the form works
    } cases[] = {
        {{}, "?Insert:2", "Vorn1:FrmMCP el permiso de adicionar"},
        {{}, "?Change:2", "Vorn1:FrmMCP el permiso de cambiar"},
        {{}, "?Insert", "Vorn1:FrmMCH el permiso de adicionar"},
        {{}, "?Change", "Vorn1:FrmMCH el permiso de cambiar"},
        {{"CAJA", "Vorn1:FrmMCH", 0, 1, 0, 0}, "?Insert", "Vorn1:FrmMCH el permiso de adicionar"},
        {{"CAJA", "Vorn1:FrmMCH", 0, 1, 0, 0}, "?Change", ""},
    };
    add("USR", "USUARIO,GRUPO,IDSEDE", {{"MARIA", "CAJA", "01"}});
    // Every column of both tables as text, so that any write by a form that should only show the
    // row makes the two snapshots differ.
    const auto books = [this] {
        Texts all = rows("SELECT * FROM MCP ORDER BY MCPCNS");
        for (const std::string& line : rows("SELECT * FROM MCH ORDER BY NROASIENTO"))
            all.push_back(line);
        return all;
    };
    for (const auto& [formRights, button, words] : cases) {
        SCOPED_TRACE(button + " " + words);
        // The cases share the group, and rights left from an earlier case would otherwise decide a
        // later one. The browse keeps its right to add and change throughout, so a refusal can
        // come only from the form.
        db.execute("DELETE FROM PERMISO WHERE GRUPO = 'CAJA'");
        add("PERMISO", "GRUPO,PROCEDIMIENTO,A_ADI,A_MOD,A_BOR,A_VERONLY",
            {{"CAJA", "Vorn1:BrwMCP", 1, 1, 0, 1}, {"CAJA", "*", 0, 0, 0, 1}});
        if (!formRights.empty())
            add("PERMISO", "GRUPO,PROCEDIMIENTO,A_ADI,A_MOD,A_BOR,A_VERONLY", {formRights});
        user.logIn("MARIA");
        openPeriod(user, 3);
        const Texts before = books();
        user.press(button);
        // Only the last case gets here: its row for FrmMCH allows changes, so Change opens a
        // working form, while the same row refuses Insert in the case before.
        if (words.empty()) {
            EXPECT_EQ(user.message(), "");
            EXPECT_NE(user.action(), "View Record");
            continue;
        }
        EXPECT_THAT(user.message(),
            AllOf(StartsWith("Solo puede consultar"), HasSubstr("CAJA"), HasSubstr(words),
                HasSubstr("administra")));
        // When the expected message did not appear, the check above has already failed; answering
        // only if there is one lets the remaining checks still report.
        if (!user.message().empty())
            user.answer();
        EXPECT_EQ(user.action(), "View Record");
        if (button == "?Insert:2") {
            EXPECT_NE(user.text("?MCP:MCPCNS"), "") << "the id that a new one takes";
        }
        EXPECT_THAT(user.controlsTakingInput(), IsEmpty());
        user.press("?OK");
        EXPECT_EQ(user.message(), "");
        EXPECT_EQ(user.procedure(), "BrwMCP");
        EXPECT_EQ(books(), before);
    }
}

TEST_P(Journal, F5NumbersTheHighlightedVoucherWhateverIsHalfTyped)
{
    openPeriod(user, 3);
    // NC is typed but not yet accepted, so AJ is still highlighted and F5 must act on that. Enter
    // then completes the search, and the second F5 finds NC highlighted.
    user.keys("{Alt+C}NC{F5}");
    EXPECT_THAT(shownLog(user), HasSubstr("COMPROBANTE: AJ"));
    user.keys("{Enter}{F5}");
    EXPECT_THAT(shownLog(user), HasSubstr("COMPROBANTE: NC"));
    EXPECT_EQ(user.focus(), "?BROWSE:1");
}

TEST_P(Journal, ANewVoucherIsTheCurrentOneEvenDuringASearch)
{
    openPeriod(user, 3);
    // The new voucher has no number and cannot match a search for 000005. It must become current
    // all the same, or the line below would be entered under another voucher.
    user.type("?LOC:DOCUMENTO", "5");
    enterHeader(user, "PC");
    enterLines(user, {{"110505", "DB", "25"}});
    EXPECT_THAT(rows("SELECT TOTALDEBITO, IND_CONVENIO FROM MCP WHERE COMPROBANTE = 'PC' AND MES = '03'"),
        ElementsAre("25|N"));
}

TEST_P(Journal, VouchersAreFoundByNumberReferenceAndSavedQuery)
{
    openPeriod(user, 3);
    const Texts all = user.column("?BROWSE:1", "Documento");
    // A bare number is padded to six digits and finds vouchers of any type; with a type in front,
    // as in FV000005, it finds that type alone.
    user.type("?LOC:DOCUMENTO", "5");
    EXPECT_EQ(user.text("?LOC:DOCUMENTO"), "000005");
    EXPECT_THAT(user.column("?BROWSE:1", "Documento"), AllOf(Not(IsEmpty()), Each("000005")));
    user.type("?LOC:DOCUMENTO", "FV000005");
    EXPECT_THAT(user.column("?BROWSE:1", "Comprobante"), ElementsAre("FV"));
    user.choose("?LOC:TP_DOCTO", "2 - Referencia1");
    // Both characters have a meaning in SQL, the quote ending a literal and the percent sign
    // matching anything in LIKE. Taken as plain text they match no reference, so the list is empty
    // rather than full or in error.
    user.type("?LOC:DOCUMENTO", "'%");
    EXPECT_THAT(user.rows("?BROWSE:1"), IsEmpty());
    user.press("?Button11");

    user.press("?Query");
    user.choose("?CAMPO:1", "Comprobante");
    user.type("?VALOR:1", "nc");
    user.choose("?CAMPO:2", "Fecha Contable");
    user.choose("?OPERADOR:2", "mayor que");
    // "ayer" is no date, so OK must keep the window open; the next step types a proper date into
    // the same field.
    user.type("?VALOR:2", "ayer");
    user.press("OK");
    user.type("?VALOR:2", "30.03.2025");
    user.type("?QBE:NOMBRE", "Notas/fin de mes");
    user.press("?Guardar");
    // Saving a query does not apply it: after Cancel the browse lists what it did at the start.
    // The query is then loaded from another browse, so it does not belong to the one that saved
    // it.
    user.press("?Cancel");
    EXPECT_EQ(user.column("?BROWSE:1", "Documento"), all);
    user.key("Escape");

    openPeriod(user, 3, "BrwMCPxxxx");
    user.press("?Query");
    user.press("?Cargar");
    user.press("?OK");
    EXPECT_THAT(user.column("?BROWSE:1", "Total Debito"), ElementsAre("154,000.00"));
    EXPECT_FALSE(user.enabled("?Insert") || user.enabled("?Change:2") || user.enabled("?Button13"));
}

TEST_P(Journal, AVoucherIsPrintedByItsFormatAndAListIsExported)
{
    const struct {
        const char* format;
        const char* type;
        const char* refusal;
    } cases[] = {
        {"ZUP42", "CE", ""},
        {"OTRO", "CE", "OTRO.DllOTRO"},
        {"../formats/ZUP42", "CE", "no es un nombre de archivo"},
    };
    for (const auto& [format, type, refusal] : cases) {
        setParameter("Beks:FormatoEG", format);
        openPeriod(user, 3);
        user.type("?MCP:COMPROBANTE", type);
        user.press("?Button15");
        // An empty refusal is contained in any text, so for the first case this proves nothing,
        // and the presence of ?PRINT below is what tells that the format was printed.
        EXPECT_THAT(user.message(), HasSubstr(refusal));
        EXPECT_EQ(user.has("?PRINT"), *refusal == 0) << format;
        user.logIn("ADMIN");
    }

    openPeriod(user, 3);
    user.press("?EvoExportar");
    user.choose("?FORMATO", "ASCII");
    user.type("?ARCHIVO", user.path("marzo.csv"));
    user.press("?OK");
    std::string titles;
    std::getline(std::ifstream(user.path("marzo.csv")), titles);
    EXPECT_THAT(titles, HasSubstr("\"Nro Asientos\",\"Año Contable\",\"Mes Contable\""));
}

TEST_P(Journal, APrintHandsTheFormatOnlyTheHighlightedVoucherAndItsLastThirdParty)
{
    openPeriod(user, 3);
    enterHeader(user, "NC");
    user.press("?Button15");
    EXPECT_EQ(user.answer(), "No se puede imprimir el egreso porque no se encuentra tercero ");

    enterHeader(user, "CE");
    enterLines(user, {{"110505", "DB", "10"}, {"413505", "CR", "10"}});
    // Gives the two lines different third parties to tell which one is handed over: 900 on the
    // debit, entered first, and 800 on the credit, entered last. The empty DOCUMENTO picks out the
    // CE voucher just entered, as F5 was not pressed.
    db.execute("UPDATE MCH SET IDTERCERO = CASE TIPO WHEN 'DB' THEN '900' ELSE '800' END"
               " WHERE MCPCNS IN (SELECT MCPCNS FROM MCP WHERE COMPROBANTE = 'CE' AND DOCUMENTO = '')");
    user.press("?Button15");
    EXPECT_EQ(user.text("?PAGECOUNT"), "de 1");
    user.press("?CLOSE");
    user.key("Escape");
    EXPECT_EQ(user.global("GLO:STRING"), "800");

    setParameter("Beks:FormatoEG", "");
    user.run("BrwMCP");
    EXPECT_FALSE(user.visible("?Button15"));
}

TEST_P(Journal, AnUnbalancedVoucherIsFoundByItsLinesAndLeavesTheListOnceCorrected)
{
    // Makes the stored totals of every voucher agree, so that only the lines can still give away
    // the one that does not balance.
    db.execute("UPDATE MCP SET TOTALCREDITO = TOTALDEBITO");
    openPeriod(user, 3, "BrwMCPdesc");
    EXPECT_THAT(user.column("?BROWSE:1", "Total Credito"), ElementsAre("145,000.00"));
    EXPECT_FALSE(user.visible("?Insert:2"));

    user.press("?Insert");
    // 9,000 is the whole difference between the two sides, so saving this line balances the
    // voucher. It then drops out of the list, and its lines go with it.
    fillLine(user, {{"CUENTA", "413505"}, {"VALOR", "9000"}});
    user.press("?OK");
    EXPECT_EQ(user.procedure(), "BrwMCPdesc");
    EXPECT_THAT(user.rows("?BROWSE:1"), IsEmpty());
    EXPECT_THAT(user.rows("?LIST"), IsEmpty());
}

// Whole units may hide the cents by which the lines miss: the journal judges the lines, as F5 does, and
// whatever totals a voucher writes the same four totals and the number of its lines.
TEST_P(Journal, InWholeUnitsTheLinesSayWhetherAVoucherBalancesAndEveryTotallingAgrees)
{
    setParameter("MCH:RoundMCH", "1");
    const std::string stored = "SELECT TOTALDEBITO, TOTALCREDITO, DEBITOSCTL, CREDITOSCTL, NROASIENTOS, "
                               "ASIENTOSCTL FROM MCP WHERE MES = '06' ORDER BY NROASIENTOS";
    // The first voucher has 100.49 against 100.40, and both round to 100, hiding a difference of
    // 0.09. The second has 100.50 against 100.40, which round to 101 and 100 although the real
    // difference is 0.10. The last two figures count the lines, by which the query also sorts.
    const Texts whole{"100|100|100|100|2|2", "101|100|101|100|4|4"};
    openPeriod(user, 6);
    enterHeader(user, "NC");
    enterLines(user, {{"110505", "DB", "100.49"}, {"413505", "CR", "100.40"}});
    EXPECT_EQ(user.text("?LOC:DESCUADRE"), "Movimiento Descuadrado");
    EXPECT_EQ(user.text("?LOC:VR_DESCUADRE"), "0.09");
    user.key("F5");
    EXPECT_THAT(shownLog(user), StartsWith("DOCUMENTO DESCUADRADO\n"));

    enterHeader(user, "NC");
    enterLines(user,
        {{"110505", "DB", "100"}, {"110505", "DB", "0.50"}, {"413505", "CR", "100"},
            {"413505", "CR", "0.40"}});
    EXPECT_EQ(user.text("?LOC:VR_DESCUADRE"), "0.10");
    EXPECT_EQ(user.text("?MCP:NROASIENTOS"), "4");
    EXPECT_EQ(user.current("?BROWSE:1", "Nro Asientos"), "4");
    EXPECT_THAT(rows(stored), ElementsAreArray(whole));
    user.key("Escape");

    openPeriod(user, 6, "BrwMCPdesc");
    // This browse shows the sums of the lines with their cents, not the stored whole units, and
    // looking at them must leave the stored totals as they were.
    EXPECT_THAT(user.column("?BROWSE:1", "Total Debito"), UnorderedElementsAre("100.49", "100.50"));
    user.key("Escape");
    EXPECT_THAT(rows(stored), ElementsAreArray(whole));

    user.run("WinSumMCP");
    user.type("?LOC:ANO", "2025");
    user.row("?BROWSE:1", 6);
    user.press("?SELECT");
    user.press("?Button2");
    EXPECT_EQ(user.answer(), "Proceso Terminado");
    EXPECT_THAT(rows(stored), ElementsAreArray(whole));
}

TEST_P(Journal, OneThirdPartyIsGivenToACostCentre)
{
    // Sums the December balances by account alone. Giving lines of March to another third party
    // moves amounts within an account, so these sums must come out the same, carried through to
    // the end of the year.
    const std::string closing = "SELECT CUENTA, " + db.exactSum("SALDOINICIAL + DEBITOS - CREDITOS") +
        " FROM SAC WHERE MES = '12' GROUP BY CUENTA ORDER BY CUENTA";
    const Texts before = rows(closing);
    openPeriod(user, 3);
    user.key("Alt+F10");
    user.press("?Button2");
    EXPECT_EQ(user.answer(), "Diligencie los Campos en Pantalla");
    // A code of the whole width, which the lines and balances keep whole.
    const std::string consortium = "CONSORCIO-VIAL-00042";
    add("PRO", "CODIGO,RAZONSOCIAL,NIT", {{consortium, "Consorcio Vial del Norte", consortium}});
    user.type("?LOC:CCOSTO", "100");
    user.type("?LOC:TERCERO", consortium);
    // With SAC gone the process fails on a missing table, names it in its message and reports that
    // nothing was done. Once the table is back, the same button must succeed with the fields as
    // they stand.
    db.execute("ALTER TABLE SAC RENAME TO GONE");
    user.press("?Button2");
    EXPECT_THAT(user.answer("Continue"), testing::StartsWith("SAC "));
    EXPECT_EQ(user.answer(), "Proceso No Realizado");
    db.execute("ALTER TABLE GONE RENAME TO SAC");
    user.press("?Button2");
    EXPECT_EQ(user.answer(), "Proceso Realizado");

    for (const std::string table : {"MCH", "SAC"}) {
        // DISTINCT with a single expected value says two things: there are rows for these
        // accounts, and none of them kept another third party.
        EXPECT_THAT(
            rows("SELECT DISTINCT IDTERCERO FROM " + table +
                " WHERE COMPANIA = '01' AND CCOSTO = '100' AND CUENTA IN ('510506', '511025', '512010')"),
            ElementsAre(consortium));
    }
    EXPECT_THAT(rows("SELECT 1 FROM MCH WHERE IDTERCERO = '" + consortium +
                    "' AND (COMPANIA = '02' OR CUENTA = '513530')"),
        IsEmpty());
    EXPECT_EQ(rows(closing), before);

    // Viewing is the right taken away here, and without it the button is disabled from the start.
    db.execute("UPDATE PERMISO SET A_VERONLY = 0 WHERE GRUPO = 'CONS'");
    user.logIn("CONSULTA");
    user.run("WinActPRO");
    EXPECT_FALSE(user.enabled("?Button2")) << "for a user without any right";
}

} // namespace
} // namespace vorn
