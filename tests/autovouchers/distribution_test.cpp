/*
 * Tests the distribution of an account's balance over other accounts, either by head count from
 * the payroll (by concept) or by the items of a process. Most tests build a DTORecord, send it
 * through run() and finish(), and compare the message, the log and the printed report with the
 * rows left in the books. Others drive the window itself. Refusals are provoked by changing the
 * sample data or by making chosen statements fail, and a copy of the books taken beforehand shows
 * whether anything changed. After each test on the sample the database is audited.
 */
#include "autovouchers/head_count.h"
#include "autovouchers/procedures.h"
#include "dictionary/vouchers.h"
#include "suite/posting.h"
#include "suite/voucher_totals.h"
#include "support/auditor.h"
#include "support/files.h"
#include "support/user.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(HeadCount, SharesAreWholeUnitsThatAddUpAndAreNeverNegative)
{
    const struct {
        double balance;
        std::vector<int> employees;
        std::vector<double> shares;
    } cases[] = {
        {1000, {1, 1, 1}, {333, 333, 334}}, {100.75, {1, 3}, {25, 75.75}}, {5, {1, 1}, {3, 2}},
        {2, {1, 1, 1, 1}, {1, 1, 0, 0}}, {0.4, {7}, {0.4}},
        {589168.44, {25, 17}, {350696, 238472.44}}, // the first share is 350,695.5 exactly
    };
    for (const auto& [balance, employees, expected] : cases) {
        std::vector<PayrollGroup> groups;
        for (const int count : employees)
            groups.push_back({.employees = count});
        std::vector<double> shares;
        for (const Amount share : shareByHeadCount(Amount(balance), groups))
            shares.push_back(share.toDouble());
        EXPECT_EQ(shares, expected) << balance;
    }
}

const std::string rentSupplier = "811027654";
// Tells the lines written by a distribution from those that post() adds to the same month.
const std::string generated = "PROGRAMA IN ('Vorn1:RptMCHMLQ', 'Vorn1:WinDistribuir')";

class Distribution : public AtTheDesk {
protected:
    Distribution() { loadSample(); }

    void TearDown() override
    {
        AtTheDesk::TearDown();
        EXPECT_THAT(audit(db), IsEmpty());
    }

    // The values go in by position. The "G" asks for a generation, where tests that only verify
    // put "V" in TP_RPT, and the 1 after it makes run() choose the distribution by concept.
    static DTORecord byConcept(const std::string& account = "513530", const std::string& month = "03")
    {
        DTORecord DTO;
        DTO.setValues({"2025", month, account, "AJ", "", "", "", "G", 1, "SERV"});
        return DTO;
    }

    static DTORecord byProcess(const std::string& month = "03")
    {
        DTORecord DTO;
        DTO.setValues({"2025", month, "512010", "NC", "300", rentSupplier, "ARRIENDO", "G", 0, ""});
        return DTO;
    }

    struct Outcome {
        std::string message;
        std::string log; // empty unless it was opened
        std::string report;
    };

    // From the destination dialog to the end of the preview.
    Outcome finish(const std::string& destination = "Disco")
    {
        Outcome outcome;
        user.choose("?WEX:DESTINO", destination);
        user.type("?WEX:TMPFILE", user.path("report"));
        user.press("?OK");
        if (!user.message().empty())
            outcome.message = user.answer();
        for (const std::string& file : user.opened())
            outcome.log += contentsOf(file);
        const bool pdf = destination == "Disco";
        user.press(pdf ? "?PRINT" : "?CLOSE");
        outcome.report = pdf ? textOfPdf(user.path("report")) : contentsOf(user.path("report.kzt"));
        return outcome;
    }

    Outcome run(const DTORecord& DTO, const std::string& destination = "Disco")
    {
        // The record is captured by value, and the index is set before either procedure starts,
        // because the window that would otherwise do so is not involved.
        user.start([DTO](Context& context) {
            context.GLO.INDICE = "Ccosto";
            return DTO.PORCONCEPTO == 1 ? RptMCHMLQ(context, DTO, "V", false) : RptMCHPDR(context, DTO);
        });
        return finish(destination);
    }

    // Lines of the rent's cost centre and supplier, as the voucher of that id. Negative amounts are credits.
    void post(const std::string& id, const std::string& account, const std::string& month,
        const std::vector<double>& amounts)
    {
        // The header goes in with its key and period alone; its totals come from the lines at the
        // end.
        add("MCP", "COMPANIA,MCPCNS,ANO,MES", {{"01", id, "2025", month}});
        user.start([=](Context& context) {
            auto& MCH = context.file<MCHRecord>();
            context.GLO.ANO = MCH.ANO = "2025";
            context.GLO.MES = MCH.MES = month;
            MCH.COMPANIA = "01";
            MCH.MCPCNS = id;
            MCH.CUENTA = account;
            MCH.CCOSTO = "300";
            MCH.IDTERCERO = rentSupplier;
            for (int line = 0; const double amount : amounts) {
                MCH.NROASIENTO = std::to_string(++line);
                // The sign only chooses the side, and the amount is stored positive: -300.55
                // becomes a credit of 300.55.
                MCH.TIPO = amount > 0 ? "DB" : "CR";
                MCH.VALOR = std::abs(amount);
                MCH.addRow();
                DOMUZ::CONTROLCUENTAS(context, Request::insert, {});
            }
            // Sums the lines just added into the bare header, so that the voucher the distribution
            // starts from has matching totals.
            rewriteVoucherTotals(context, id);
            return Response::completed;
        });
    }

    Texts lines(const std::string& columns, const std::string& month = "03")
    {
        return rows(fmt::format(
            "SELECT {} FROM MCH WHERE {} AND MES = '{}' ORDER BY NROASIENTO", columns, generated, month));
    }

    // The lines of a distribution by process of the sample's 2,000,000.00 over cost centres 100, 200 and so
    // on, the last item on another account.
    Texts shareByPercentages(const std::vector<double>& percentages)
    {
        // Builds the process "PARTES" with one percentage item for each value given. Three values
        // make cost centres 100, 200 and 300, the first two on 519595 and the third on 613505. The
        // lines returned begin with the credit of 2000000 that empties the source account.
        add("PDR", "PROCESO,INDICE", {{"PARTES", "Ccosto"}});
        std::vector<Row> items;
        for (std::size_t item = 0; item < percentages.size(); ++item)
            items.push_back({"PARTES", std::to_string(100 * (item + 1)),
                item + 1 < percentages.size() ? "519595" : "613505", "P", percentages[item]});
        add("PDRI", "PROCESO,DATO,CUENTA,MODO,VALOR", items);
        DTORecord DTO = byProcess();
        DTO.PROCESO = "PARTES";
        const Outcome outcome = run(DTO);
        EXPECT_THAT(outcome.log, IsEmpty());
        EXPECT_THAT(outcome.report, HasSubstr("Total Debitos : 2,000,000.00\nTotal Creditos : 2,000,000.00"));
        return lines("VALOR");
    }

    double netOf(const std::string& account, const std::string& month)
    {
        // Summed through exactSum because the callers compare with exactly 0, and amounts such as
        // 0.1, 0.2 and -0.3 do not cancel out in plain binary addition.
        const std::string statement = "SELECT " + db.exactSum("DEBITOS - CREDITOS") +
            " FROM SAC WHERE COMPANIA = '01' AND CUENTA = ? AND MES = ?";
        return db.scalar(statement, {account, month}).real();
    }

    // All rows of the five tables that a distribution may touch, sorted so that two copies compare
    // equal whatever order the engine returns them in.
    Texts books()
    {
        Texts all;
        for (const std::string table : {"MCP", "MCH", "SAC", "CBT", "CBTN"})
            std::ranges::copy(rows("SELECT * FROM " + table), std::back_inserter(all));
        std::ranges::sort(all);
        return all;
    }

    // Makes every statement that contains the text fail as a disk error, COMMIT included. It stays
    // in force until user.watch is set again, so a loop over cases must replace it each time.
    void refuseStatementsWith(const std::string& text)
    {
        user.watch = [text](std::string_view statement) {
            if (statement.find(text) != std::string_view::npos)
                throw SqlError(SqlError::Kind::other, "10", "disk I/O error", std::string(statement));
        };
    }

    void openOnMarch()
    {
        user.run("WinDistribuir");
        user.press("?CallLookup");
        user.row("?BROWSE:1", 3);
        user.press("?SELECT");
    }
};
VORN_ON_BOTH_ENGINES(Distribution);

// The account holds 498,105.60 in cost centre 300 and 154,000.00 in 100, together 652,105.60. The
// six employees fall into groups of 2, 1 and 3: two sixths are 217,368.53, written as 217,369, one
// sixth is 108,684.27, written as 108,684, and the last group takes the remaining 326,052.60.
TEST_P(Distribution, TheSampleIsVerifiedAndThenDistributedByConcept)
{
    const Texts before = books();
    openOnMarch();
    user.press("?LOC:PORCONCEPTO");
    user.type("?LOC:CONCEPTO", "SERV");
    user.type("?LOC:CUENTA", "513530");
    user.press("?Button9");
    const Outcome verified = finish();
    // Verifying prints the whole distribution but must leave the books untouched.
    EXPECT_EQ(books(), before);
    EXPECT_THAT(verified.report,
        AllOf(HasSubstr("Verificación de Distribución por Concepto"),
            HasSubstr("Servicios públicos por empleado"),
            HasSubstr("513530 Energía eléctrica 498,105.60 CR 6\n"),
            HasSubstr("519595 Otros gastos 217,369.00 DB\n"),
            HasSubstr("Total Debitos : 652,105.60\nTotal Creditos : 652,105.60")));

    user.press("?Ok");
    const Outcome written = finish();
    EXPECT_THAT(written.log, IsEmpty());
    EXPECT_THAT(written.report,
        AllOf(HasSubstr("Comprobante : NC Documento : 000004 VALORES DISTRIBUIDOS"),
            HasSubstr("519595 Otros gastos 217,369.00 DB 2\n")));
    EXPECT_THAT(lines("CUENTA, TIPO, VALOR, CCOSTO, AREA, COMPROBANTE, DOCUMENTO"),
        ElementsAre("513530|CR|498105.6|300||NC|000004", "513530|CR|154000|100||NC|000004",
            "519595|DB|217369|100||NC|000004", "519595|DB|108684|200||NC|000004",
            "613505|DB|326052.6|300||NC|000004"));
    EXPECT_THAT(
        rows("SELECT FECHACTABLE, DEBITOSCTL, CREDITOSCTL, NROASIENTOS, ASIENTOSCTL, REFERENCIA1 FROM MCP "
             "WHERE LOTE = 'Distribucion'"),
        ElementsAre("20250331|652105.6|652105.6|5|5|E-202503"));

    // The first generation brought the account to zero, so the same request finds nothing left to
    // distribute.
    user.press("?Ok");
    EXPECT_EQ(finish().message, "El Valor de la Cuenta a Distribuir es Cero");
}

// The items share out 2,000,000.00 as 400,000, 600,000 and 1,000,000. The voucher type is left out
// at first to see that the window asks for it even when only verifying.
TEST_P(Distribution, TheSampleIsVerifiedAndThenDistributedByProcess)
{
    const Texts before = books();
    openOnMarch();
    user.type("?LOC:CUENTA", "512010");
    user.press("?Button4");
    user.row("?BROWSE:1", 3);
    user.press("?SELECT");
    user.type("?LOC:IDTERCERO", rentSupplier);
    // The incomplete code brings up the list of processes, from which the next press takes the
    // entry.
    user.type("?LOC:PROCESO", "A");
    user.press("?SELECT");
    user.press("?Button9");
    EXPECT_EQ(user.answer(), "Diligencie los Campos en Pantalla");
    user.type("?LOC:COMPROBANTE", "AJ");
    user.press("?Button9");
    EXPECT_THAT(finish().report, AllOf(HasSubstr("Ref - Vorn1:RptMCHPdr"), HasSubstr("400,000.00 DB")));
    EXPECT_EQ(books(), before);

    user.press("?Ok");
    const Outcome written = finish();
    EXPECT_THAT(written.log, IsEmpty());
    EXPECT_THAT(written.report, HasSubstr("Comprobante : AJ Documento : 000002"));
    EXPECT_THAT(lines("CUENTA, TIPO, VALOR, IDTERCERO, CCOSTO, AREA, DPTO, IDMANUAL, DIA, REFERENCIA1"),
        ElementsAre("512010|CR|2000000|811027654|300||||31|DIST ARRIENDO",
            "519595|DB|400000|811027654|100|ADM|CON|0|31|DIST ARRIENDO",
            "519595|DB|600000|811027654|200|COM|VEN|0|31|DIST ARRIENDO",
            "613505|DB|1000000||300|||0|31|DIST ARRIENDO"));
    // The voucher's id is the request itself strung together: 202503, account 512010, reference
    // 300, third party 811027654, process ARRIENDO and type AJ. That is why a second run of the
    // same request meets an existing voucher.
    EXPECT_THAT(rows("SELECT MCPCNS, FECHACTABLE, DEBITOSCTL, CREDITOSCTL, ASIENTOSCTL FROM MCP "
                     "WHERE REFERENCIA1 = 'DIST ARRIENDO'"),
        ElementsAre("202503512010300811027654ARRIENDOAJ|20250331|2000000|2000000|4"));
}

TEST_P(Distribution, TheWindowAsksForWhatEachKindNeeds)
{
    openOnMarch();
    EXPECT_FALSE(user.visible("?LOC:CONCEPTO"));
    user.press("?LOC:PORCONCEPTO");
    for (const char* hidden : {"?LOC:REFERENCIA", "?LOC:IDTERCERO", "?LOC:PROCESO", "?LOC:COMPROBANTE"})
        EXPECT_FALSE(user.visible(hidden)) << hidden;

    // The settings are added while the window is open, and the box is then pressed off and on
    // again so that the choice by concept is made anew under them. From there on the voucher type
    // is required, and the run opens a log of its counts although nothing fails.
    add("VSV", "IDVARIABLE,DATO", {{"Vorn1:TomaComprobante", "v"}, {"Vorn1:RptMCHMLQdebug", "1"}});
    user.press("?LOC:PORCONCEPTO");
    user.press("?LOC:PORCONCEPTO");
    user.type("?LOC:CONCEPTO", "SERV");
    user.type("?LOC:CUENTA", "513530");
    user.press("?Ok");
    EXPECT_EQ(user.answer(), "Diligencie los Campos en Pantalla");
    user.type("?LOC:COMPROBANTE", "AJ");
    user.press("?Ok");
    EXPECT_THAT(finish().log,
        AllOf(HasSubstr("Para la Distribucion Contable Vorn1:RptMCHMLQ   15.03.2025\n"),
            HasSubstr(" Total empleados 6 Numero de Registros 3\n"), HasSubstr("Contando MCH 4\n"),
            HasSubstr("---Cuenta despues de Sustitucion 613505 Fuente TESORERIA\n")));
    EXPECT_THAT(rows("SELECT COMPROBANTE FROM MCP WHERE LOTE = 'Distribucion'"), ElementsAre("AJ"));
}

// The four balances are 1,000.30, -1,000.55, 549.75 and -960. A debit balance is credited away and
// its distributed lines are debits; a credit balance is the reverse. The amounts stay above zero
// either way.
TEST_P(Distribution, EitherKindBringsAnyBalanceToZeroWithPositiveLines)
{
    const struct {
        std::vector<double> movements;
        const char* side; // of the distributed lines
        const char* month;
        const char* date;
    } cases[] = {
        {{1000.10, 0.20}, "DB", "06", "20250630"},
        {{-700, -300.55}, "CR", "12", "20251231"},
        {{-250.25, 900, -100}, "DB", "07", "20250731"},
        {{40, -1000}, "CR", "13", "20251230"},
    };
    // Puts the end of period 13 on a day that is not the month's last, so that the voucher's date
    // can only have come from the period's record.
    db.execute("UPDATE CPC SET FECHAFIN = '20251230' WHERE MES = '13'");
    for (const auto& [movements, side, month, date] : cases) {
        SCOPED_TRACE(month);
        // Carries the payroll rows along to the month of the case, since a distribution by concept
        // needs employees in that very month. Those of 02 and 04 stay where they are.
        db.execute("UPDATE MLQ SET MES = ? WHERE MES NOT IN ('02', '04')", {month});
        for (const DTORecord& DTO : {byConcept("513530", month), byProcess(month)}) {
            post(month + DTO.CUENTA, DTO.CUENTA, month, movements);
            EXPECT_THAT(run(DTO, "Archivo").log, IsEmpty());
            EXPECT_EQ(netOf(DTO.CUENTA, month), 0);
        }
        const std::string written = fmt::format(" FROM MCH WHERE MES = '{}' AND {}", month, generated);
        // Account codes compare as text, so this keeps the targets 519595 and 613505 and leaves
        // out the source accounts 512010 and 513530.
        EXPECT_THAT(rows("SELECT DISTINCT TIPO" + written + " AND CUENTA > '519'"), ElementsAre(side));
        EXPECT_THAT(rows("SELECT VALOR" + written + " AND VALOR <= 0"), IsEmpty());
        // Two vouchers are expected, one of each kind, both dated at the end of the period.
        EXPECT_THAT(rows("SELECT FECHACTABLE FROM MCP WHERE MCPCNS IN (SELECT MCPCNS" + written + ")"),
            ElementsAre(date, date));
    }
}

// Three people count here: ANA once in spite of her two concepts, LUIS, and EVA, whose name in
// small letters is the same employee. The blank employee and the one of company 02 do not count.
// So 900 gives 300 for ANA and 600 for the other two. Centre A1 with department 23 and centre A12
// with department 3 would both read A123 if simply joined, yet must remain two groups.
TEST_P(Distribution, EmployeesCountOnceInGroupsThatDoNotRunTogether)
{
    add("CUI", "COMPANIA,CUENTA,INDICE", {{"01", "513530", "DEPTO"}, {"01", "513530", "SubGrupo"}});
    add("MLQ", "COMPANIA,ANO,MES,EMPLEADO,CONCEPTO,CCOSTO,DPTO,GRUPO,SUBGRUPO",
        {{"01", "2025", "06", "ANA", "A", "Z9", "1", "G", "s"},
            {"01", "2025", "06", "ANA", "B", "A1", "23", "G", "s"},
            {"01", "2025", "06", "LUIS", "A", "A12", "3", "G", "s"},
            {"01", "2025", "06", "EVA", "A", "A12", "3", "G", "s"},
            {"01", "2025", "06", "eva", "A", "A12", "3", "G", "s"},
            {"01", "2025", "06", "", "A", "B", "", "", ""},
            {"02", "2025", "06", "JUAN", "A", "A1", "23", "G", "s"}});
    post("1", "513530", "06", {900});
    post("2", "110505", "06", {50});

    run(byConcept("513530", "06"));
    EXPECT_THAT(lines("VALOR, IDTERCERO, CCOSTO, DPTO, GRUPO, SUBGRUPO", "06"),
        ElementsAre("900|811027654|300|||", "300||A1|23||S", "600||A12|3||S"));
    // An account without dimensions makes one group of everybody.
    EXPECT_THAT(run(byConcept("110505", "06")).report, HasSubstr("519595 Otros gastos 50.00 DB 3\nTotal"));
}

TEST_P(Distribution, AVoucherThatDoesNotBalanceIsWrittenAndTold)
{
    // Without a substitute account the third group's line is not written: the debits are 217,369 +
    // 108,684 = 326,053 against credits of 652,105.60.
    db.execute("UPDATE CPSRT SET SUSTITUTA = ''");
    EXPECT_THAT(run(byConcept()).log, HasSubstr("DOCUMENTO DESCUADRADO"));
    EXPECT_THAT(lines("VALOR"), ElementsAre("498105.6", "154000", "217369", "108684"));

    // Mode V takes the item's 20 as an amount and not as 20 percent, and the unknown mode X gives
    // 0, while the third item keeps its 1,000,000. The debits come to 1,000,020 against 2,000,000.
    // The change to TRC leaves the area blank, where the sample otherwise fills in ADM and COM.
    db.execute("UPDATE PDRI SET MODO = CASE DATO WHEN '100' THEN 'V' WHEN '200' THEN 'X' ELSE MODO END");
    db.execute("UPDATE TRC SET INDJERARQUIA = '0'");
    EXPECT_THAT(run(byProcess("04")).log, HasSubstr("DOCUMENTO DESCUADRADO"));
    EXPECT_THAT(lines("VALOR, AREA", "04"), ElementsAre("2000000|", "20|", "0|", "1000000|"));
}

// The header rounds 652,105.60 to 652,106 on both sides and in both copies, and the count of five
// lines stays as it is.
TEST_P(Distribution, TheVoucherIsTotalledInWholeUnitsWhereTheJournalIs)
{
    add("VSV", "IDVARIABLE,DATO", {{"MCH:RoundMCH", "1"}});
    run(byConcept());
    EXPECT_THAT(rows("SELECT TOTALDEBITO, TOTALCREDITO, DEBITOSCTL, CREDITOSCTL, NROASIENTOS FROM MCP "
                     "WHERE LOTE = 'Distribucion'"),
        ElementsAre("652106|652106|652106|652106|5"));
}

TEST_P(Distribution, ARunThatFailsSaysWhyAndChangesNothing)
{
    const auto with = [](DTORecord DTO, TextField DTORecord::*field, const char* value) {
        DTO.*field = value;
        return DTO;
    };
    // Prepares the refusals that come from data: an account whose movements cancel out, one with a
    // balance in a month without payroll, and a process already distributed in April. The 5 posted
    // afterwards gives that account a balance again, so the repeated run gets as far as the
    // existing voucher and is not stopped by a zero balance.
    post("1", "110505", "06", {0.1, 0.2, -0.3});
    post("2", "513530", "06", {5});
    run(byProcess("04"));
    post("3", "512010", "04", {5});
    db.execute("DELETE FROM CPC WHERE MES = '02'");
    add("CUI", "COMPANIA,CUENTA,INDICE", {{"01", "511025", "1; DROP TABLE MCH"}});

    const struct {
        DTORecord DTO;
        const char* refusedStatement;
        const char* says;
        bool printsLines;
    } cases[] = {
        {byConcept("110505", "06"), "", "El Valor de la Cuenta a Distribuir es Cero", false},
        {byConcept("513530", "06"), "", "No hay empleados para contar", false},
        {byConcept("511025"), "", "NO EXISTE COLUMNA PARA EL INDICE 1; DROP", false},
        {byConcept("513530", "02"), "", "PERIODO 2025 02 NO ENCONTRADO", true},
        {with(byConcept(), &DTORecord::COMPROBANTE, "XX"), "", "COMPROBANTE XX NO ENCONTRADO EN REGISTRO",
            true},
        {byConcept(), "FROM MLQ", "ERROR EN QUERY TABLA MLQ SELECT", false},
        {byConcept(), "FROM CUI",
            "ERROR EN QUERY TABLA CUI SELECT UPPER(INDICE) FROM CUI WHERE COMPANIA = '01' AND CUENTA = "
            "'513530' "
            "ORDER BY INDICE disk I/O error",
            false},
        {byConcept(), "INTO MCH", " (MCH) ERROR YA EXISTE MOVIMIENTO AJ DE LA CUENTA 513530", true},
        {byProcess(), "INTO MCP", "VALUES ('01', '202503512010300811027654ARRIENDONC', 'NC', ", true},
        {byConcept(), "COMMIT", "disk I/O error", true},
        {with(byProcess(), &DTORecord::PROCESO, "XX"), "", "PROCESO DE DISTRIBUCIÒN XX NO ENCONTRADO", false},
        {with(byProcess(), &DTORecord::COMPROBANTE, "XX"), "", "NO SE CREO DOCUMENTO PARA EL COMPROBANTE XX",
            true},
        {byProcess("04"), "", " (MCP) ERROR YA EXISTE COMPROBANTE NC PARA EL PROCESO", true},
        {byProcess(), "FROM DTUP", "FROM DTUP WHERE COMPANIA = '01' AND UPPER(INDICEPAPA) = 'CCOSTO' AND",
            false},
        {byProcess(), "FROM PDRI WHERE PROCESO = ? ORDER",
            "FROM PDRI WHERE PROCESO = 'ARRIENDO' ORDER BY DATO, CUENTA, IDTERCERO, MODO, VALOR disk I/O "
            "error",
            false},
        {byProcess(), "INTO SAC", "disk I/O error", true},
    };
    const Texts before = books();
    for (const auto& [DTO, refusedStatement, says, printsLines] : cases) {
        SCOPED_TRACE(says);
        // A case without a statement to refuse gets a text that no statement contains, which also
        // lifts the refusal of the case before.
        refuseStatementsWith(*refusedStatement ? refusedStatement : "no statement");
        const Outcome outcome = run(DTO);
        // Some refusals come in a message box and others in the log, so the two are searched
        // together.
        EXPECT_THAT(outcome.message + outcome.log, HasSubstr(says));
        // A run stopped before the shares are worked out prints no totals; one stopped while
        // writing still prints its lines.
        EXPECT_EQ(outcome.report.find("Total Debitos") != std::string::npos, printsLines);
        EXPECT_EQ(books(), before);
    }
}

// The pages of a generation that was refused still show its lines, but name no voucher of the books as
// theirs.
TEST_P(Distribution, ThePagesOfARefusedRunSayThatNothingWasGenerated)
{
    // A voucher type that does not exist stops the run only when the voucher is to be created, so
    // the lines have been worked out and reach the pages.
    const auto ofAMissingType = [](DTORecord DTO) {
        DTO.COMPROBANTE = "XX";
        return DTO;
    };
    const auto distributed = [](const char* heading) {
        return HasSubstr(fmt::format("Comprobante : XX Documento : {}\n519595 Otros gastos", heading));
    };
    const struct {
        DTORecord DTO;
        const char* title;
        testing::Matcher<std::string> distributedLines;
    } cases[] = {
        {ofAMissingType(byConcept()), "Distribución por Concepto no Generada",
            distributed("VALORES NO DISTRIBUIDOS")},
        {ofAMissingType(byProcess()), "Distribución no Generada",
            HasSubstr("Comprobante : XX Documento :\n")},
    };
    for (const auto& [DTO, title, distributedLines] : cases) {
        SCOPED_TRACE(title);
        const std::string report = run(DTO).report;
        // The title must say that nothing was generated, and neither the usual title nor the usual
        // heading may appear beside it.
        EXPECT_THAT(report,
            AllOf(HasSubstr(title + std::string(" Fecha :")), distributedLines, HasSubstr("Total Debitos"),
                Not(HasSubstr("Generación")), Not(HasSubstr("VALORES DISTRIBUIDOS"))));
    }
    // Nor is a verification named as a generation that failed.
    DTORecord verifying = byConcept();
    verifying.TP_RPT = "V";
    EXPECT_THAT(run(verifying).report, HasSubstr("Verificación de Distribución por Concepto Fecha :"));
}

// The first two items are 666,666.67 each, and the last takes what is left, 666,666.66. Rounding
// its own 666,666.668 would give a third .67 and a total of 2,000,000.01.
TEST_P(Distribution, PercentagesGiveWholeCentsThatAddUpToTheBalance)
{
    EXPECT_THAT(shareByPercentages({33.3333333, 33.3333333, 33.3333334}),
        ElementsAre("2000000", "666666.67", "666666.67", "666666.66"));
}

TEST_P(Distribution, APercentageIsRoundedOnceToTheCent)
{
    // 666,666.66497, not first 666,666.6650.
    EXPECT_THAT(shareByPercentages({33.3333332485, 66.6666667515}),
        ElementsAre("2000000", "666666.66", "1333333.34"));
}

// A target account must exist and be a detail account. One bad target stops the whole voucher, and
// the message names every such account: in the third case both are told, 5195 first although it
// belongs to the later item. A verification says that the distribution could not be generated, not
// that it was not.
TEST_P(Distribution, ATargetThatTakesNoLinesWritesNothingAndIsLogged)
{
    DTORecord verifying = byProcess();
    verifying.TP_RPT = "V";
    const struct {
        const char* change;
        DTORecord DTO;
        const char* logged;
        const char* says;
    } cases[] = {
        {"UPDATE PDRI SET CUENTA = '5195' WHERE DATO = '200'", byProcess(), "CUENTA 5195 NO ES DE DETALLE",
            "No se generó la distribución: la cuenta 5195 no es de detalle."},
        {"UPDATE PDRI SET CUENTA = '999999' WHERE DATO = '100'", byProcess(), "CUENTA 999999 NO EXISTE",
            "No se generó la distribución: la cuenta 999999 no existe."},
        {"UPDATE PDRI SET CUENTA = CASE DATO WHEN '100' THEN '999999' ELSE '5195' END", verifying,
            "CUENTA 999999 NO EXISTE",
            "La distribución no podría generarse: la cuenta 5195 no es de detalle; la cuenta 999999 no "
            "existe."},
        {"UPDATE CPSRT SET SUSTITUTA = '5195'", byConcept(), "CUENTA 5195 NO ES DE DETALLE",
            "No se generó la distribución: la cuenta 5195 no es de detalle."},
    };
    const Texts before = books();
    for (const auto& [change, DTO, logged, says] : cases) {
        SCOPED_TRACE(change);
        db.execute(change);
        const Outcome outcome = run(DTO);
        EXPECT_EQ(outcome.message, says);
        EXPECT_THAT(outcome.log, HasSubstr(logged));
        EXPECT_EQ(books(), before);
        // Puts the targets back, so that each case meets only its own change.
        db.execute("UPDATE PDRI SET CUENTA = '519595' WHERE DATO IN ('100', '200')");
        db.execute("UPDATE CPSRT SET SUSTITUTA = '613505'");
    }
}

// The temporary directory points to a folder that does not exist just while the run writes its
// log. The message must then carry the system's reason, worded in Spanish, and the log's last
// lines, which would otherwise be lost.
TEST_P(Distribution, ALogThatCannotBeWrittenIsToldWithItsLastLines)
{
    DTORecord DTO = byProcess();
    DTO.PROCESO = "XX";
    user.start([DTO](Context& context) { return RptMCHPDR(context, DTO); });
    user.choose("?WEX:DESTINO", "Archivo");
    user.type("?WEX:TMPFILE", user.path("report"));
    // Copied into a string because the setenv that follows may overwrite what getenv points to.
    const std::string temporary = std::getenv("TMPDIR");
    setenv("TMPDIR", user.path("ninguna").c_str(), 1);
    user.press("?OK");
    setenv("TMPDIR", temporary.c_str(), 1);
    EXPECT_EQ(user.answer(),
        "No se pudo escribir el registro del proceso (No hay ningún fichero o directorio con ese nombre). "
        "Sus "
        "últimas líneas:\n\nPROCESO DE DISTRIBUCIÒN XX NO ENCONTRADO");
    user.press("?CLOSE");
}

// The order matters to the user: first that nothing was saved, and only after the answer the log.
// Hence no file may have been opened while the message is up.
TEST_P(Distribution, AFailedCommitIsToldBeforeTheLogAndThePages)
{
    const Texts before = books();
    refuseStatementsWith("COMMIT");
    user.start([](Context& context) { return RptMCHPDR(context, byProcess()); });
    user.choose("?WEX:DESTINO", "Disco");
    user.type("?WEX:TMPFILE", user.path("report"));
    user.press("?OK");
    EXPECT_EQ(user.message(),
        "No se pudo guardar la distribución. Nada ha cambiado; puede intentarlo de nuevo.\n\ndisk I/O error");
    EXPECT_THAT(user.opened(), IsEmpty());
    user.answer();
    EXPECT_THAT(contentsOf(user.opened().at(0)), HasSubstr("ERROR EN SENTENCIA SQL COMMIT"));
    user.press("?CLOSE");
    EXPECT_EQ(books(), before);
}

// The file holds only the last distributed line, followed by the debit and credit totals, with the
// amounts padded with zeros. By concept the line also carries its 3 employees; by process that
// field is empty.
TEST_P(Distribution, ArchivoHoldsTheLastLineAndTheTotals)
{
    EXPECT_EQ(run(byConcept(), "Archivo").report,
        "613505,000000326052.60,,,300,,,DB,Costo de la mercancía vendida,000000000000003,,,,,,,"
        "60,000000652105.60,62,000000652105.60,\n");
    EXPECT_EQ(run(byProcess(), "Archivo").report,
        "613505,000001000000.00,,,300,,,DB,Costo de la mercancía vendida,,,,,,,"
        "51,000002000000.00,53,000002000000.00,\n");
}

// Each employee has a department of his own, so there are 2,500 groups and as many lines of 400.
// Fewer than 250 statements may be seen, which fails as soon as reading or writing takes one for
// each employee.
TEST_P(Distribution, ALargePayrollTakesNoStatementForEachEmployee)
{
    constexpr int employees = 2500;
    std::vector<Row> payroll;
    for (int employee = 0; employee < employees; ++employee)
        payroll.push_back({"01", "2025", "06", employee, employee % 5, employee});
    add("MLQ", "COMPANIA,ANO,MES,EMPLEADO,CCOSTO,DPTO", payroll);
    post("1", "510506", "06", {1'000'000});

    int statements = 0;
    user.watch = [&](std::string_view) { ++statements; };
    run(byConcept("510506", "06"), "Archivo");
    // Stops counting before the statement below is run, and drops the reference to the local
    // counter.
    user.watch = {};
    EXPECT_LT(statements, employees / 10);
    EXPECT_THAT(rows("SELECT COUNT(*), SUM(VALOR) FROM MCH WHERE MES = '06' AND CUENTA = '519595'"),
        ElementsAre("2500|1000000"));
}

} // namespace
} // namespace vorn
