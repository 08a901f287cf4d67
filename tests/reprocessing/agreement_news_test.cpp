/*
 * Checks how rows of NVNV are generated from the MCH lines of agreements whose period is open,
 * through the windows and by calling FN_GENNVNV directly. The fixture sets lines on and just
 * outside each limit and gives each its own VALOR, so a sorted list of amounts tells which rows
 * were made, kept or removed. Failures come from locks held on other connections, a unique index,
 * or a watch function that throws when a chosen statement passes. In each of them the agreement
 * that failed must keep the rows it had. The last two tests cover the lists from which periods are
 * picked.
 */
#include "dictionary/billing.h"
#include "reprocessing/procedures.h"
#include "support/files.h"
#include "support/user.h"

#include <sstream>

namespace vorn {
namespace {

using namespace testing;

// A line break at the end of the file yields no empty last text, so a log of two lines compares
// equal to a list of two.
Texts linesOf(const std::string& path)
{
    std::istringstream text(contentsOf(path));
    Texts lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// Agreements A and B bill 2025 03 01. C has closed it, and D is not in CNV.
class AgreementNews : public AtTheDesk {
protected:
    AgreementNews()
    {
        // Company 02 is there to be left alone: its rows below fit the period of A and must never
        // be used or removed.
        add("CIA", "COMPANIA", {{"01"}, {"02"}});
        add("CNV", "CONVENIO,DESCRIPCION", {{"A", "Alfa"}, {"B", "Beta"}, {"C", "Gama"}});
        // An ESTADO that is empty or 0 counts as open and 1 as closed. A closing date alone does
        // not close a period: A has one for March and is still billed.
        add("CPV", "CONVENIO,ANO,MES,PERIODO,F_INI,F_FIN,F_CIERRE,ESTADO",
            {{"A", "2025", "02", "01", "2025-02-01", "2025-02-28", "", ""},
                {"A", "2025", "03", "01", "2025-03-01", "2025-03-15", "2025-03-18", ""},
                {"B", "2025", "03", "01", "2025-03-05", "2025-03-31", "", "0"},
                {"C", "2025", "03", "01", "2025-03-01", "2025-03-31", "", "1"},
                {"C", "2025", "04", "01", "2025-04-01", "2025-04-30", "", "1"},
                {"D", "2025", "03", "01", "2025-03-01", "2025-03-31", "", ""}});
        // A's March runs from the 1st to the 15th, so 2 and 3 lie on its ends and 1 and 7 a day
        // outside. Amount 4 has MNJ_CONVENIO N, 6 belongs to the closed C and 8 to the other
        // company. That leaves 2 and 3 for A, and 5 for B.
        add("MCH", "COMPANIA,MCPCNS,NROASIENTO,CONVENIO,MNJ_CONVENIO,FECHACTABLE,VALOR,IDTERCERO",
            {{"01", "early", "1", "A", "F", "2025-02-28", 1, "T"},
                {"01", "first", "1", "A", "F", "2025-03-01", 2, "T"},
                {"01", "last", "1", "A", "F", "2025-03-15", 3, "T"},
                {"01", "last", "2", "A", "N", "2025-03-15", 4, "T"},
                {"01", "last", "3", "B", "F", "2025-03-15", 5, "T"},
                {"01", "last", "4", "C", "F", "2025-03-15", 6, "T"},
                {"01", "late", "1", "A", "F", "2025-03-16", 7, "T"},
                {"02", "other", "1", "A", "F", "2025-03-10", 8, "T"}});
        // Only 10 is replaced when A is generated again. Amount 20 has no MCPCNS and is kept, 30
        // is of another period and 40 of another company.
        add("NVNV", "COMPANIA,CONVENIO,ANO,MES,PERIODO,MCPCNS,CNSNVNV,VALOR",
            {{"01", "A", "2025", "03", "01", "stale", "1", 10}, {"01", "A", "2025", "03", "01", "", "1", 20},
                {"01", "A", "2025", "03", "02", "later", "1", 30},
                {"02", "A", "2025", "03", "01", "other", "1", 40}});
    }

    // The picker lists the open periods from the oldest, February and then March, so March is its
    // second row.
    void openMarch()
    {
        user.run("WinGenNVNV");
        user.press("?CallLookup");
        user.doubleClick("?List", 2);
    }

    // Inverting ticks the whole list only if nothing is ticked yet. A second call relies on the
    // first having cleared the ticks.
    void generateAll()
    {
        user.press("?InvertirMarcas");
        user.press("?Generar");
        user.press("Yes");
    }

    // Answers the run log.
    Texts callFunction(std::string agreement, std::string month = "03")
    {
        std::string log;
        user.start([&](Context& context) {
            FN_GENNVNV(context, agreement, "2025", month, "01");
            log = context.RRU.flush();
            return Response::completed;
        });
        EXPECT_TRUE(user.response());
        return linesOf(log);
    }

    // The amount tells which row it is.
    Texts news() { return rows("SELECT VALOR FROM NVNV ORDER BY VALOR"); }
    // The fixture's own amounts, which news() gives back when a failed run has left NVNV alone.
    const Texts untouched{"10", "20", "30", "40"};
};
VORN_ON_BOTH_ENGINES(AgreementNews);

TEST_P(AgreementNews, IncludeBothEndsSpareWhatIsNotTheirsAndAreTheSameTheSecondTime)
{
    // Each column gets a value of its own, so that two columns swapped on the way to NVNV would
    // show.
    db.execute(
        "UPDATE MCH SET TIPO = 'CR', CPTCONVENIO = 'AÑADIDO', CCOSTO = 'cc', DPTO = 'dp', AREA = 'ar', "
        "GRUPO = 'gr', SUBGRUPO = 'sg', UBICACION = 'ub', NIVEL = 'ni', SECCION = 'se', SUCURSAL = 'su', "
        "DIVISION = 'di', SUBDIVISION = 'sd', PROYECTO = 'pr' WHERE VALOR = 2");
    openMarch();
    EXPECT_THAT(user.rows("?List"),
        ElementsAre(
            Texts{"", "A", "Alfa", "2025", "03", "01", "", "", "01.03.2025", "15.03.2025", "18.03.2025"},
            Texts{"", "B", "Beta", "2025", "03", "01", "", "", "05.03.2025", "31.03.2025", ""}));

    // The second run must remove what the first added, or 2, 3 and 5 would appear twice.
    for (int run = 0; run < 2; ++run) {
        generateAll();
        EXPECT_EQ(user.text("?LOC:TREG"), "100%") << "the last figure stands over the message";
        EXPECT_THAT(user.text("?LOC:DSC"), StartsWith("Procesando Cuenta "));
        EXPECT_EQ(user.answer(),
            "Proceso Terminado\n\nConvenio A: 2 novedades generadas\n"
            "Convenio B: 1 novedad generada");
        // The figure goes back to zero only once the message has been answered.
        EXPECT_EQ(user.text("?LOC:TREG"), "0%");
        EXPECT_THAT(news(), ElementsAre("2", "3", "5", "20", "30", "40"));
        // CPTCONVENIO is cut to four characters, not bytes, and so AÑADIDO becomes AÑAD with its Ñ
        // whole. The date loses its dashes.
        EXPECT_THAT(rows("SELECT * FROM NVNV WHERE VALOR = 2"),
            ElementsAre("1|A|2025|03|01|T|AÑAD|2|cc|dp|20250301|ar|gr|sg|ub|ni|se|su|di|sd|pr|01|first|1"));
        EXPECT_THAT(user.opened(), IsEmpty());
    }
}

TEST_P(AgreementNews, NeedAPeriodATickAndAYes)
{
    user.run("WinGenNVNV");
    // The question comes first, and the missing period is reported only after the Yes.
    generateAll();
    EXPECT_EQ(user.answer(), "Defina Periodo");

    // A year alone is not a period. Salir leaves the focus on the year, and Tab brings up the list
    // of periods to choose from.
    user.type("?LOC:ANO", "2025");
    user.press("?Salir");
    EXPECT_EQ(user.focus(), "?LOC:ANO");
    user.key("Tab");
    user.doubleClick("?List", 2);
    EXPECT_EQ(user.text("?LOC:MES"), "03");

    // Ticks everything and then clears it, which leaves a list with rows but none to process.
    user.press("?InvertirMarcas");
    user.press("?Desmarcar");
    user.press("?Generar");
    user.press("Yes");
    EXPECT_EQ(user.answer(), "No Existen Registros Marcados para Procesar");

    user.row("?List", 2);
    EXPECT_EQ(user.cell("?List", 2, "").icon, "BoxOn.ico");
    // The two dates of the period stand to the right under a heading at the left, while the
    // closing date stays at the left like the other texts.
    for (const auto& [header, cells, heading] :
        {std::tuple("Fecha Inicial", "right", "left"), {"Fecha Final", "right", "left"},
            {"Fecha Cierre", "left", "left"}, {"Convenio", "left", "left"}}) {
        EXPECT_EQ(user.cell("?List", 2, header).alignment, cells) << header;
        EXPECT_EQ(user.cell("?List", 2, header).headingAlignment, heading) << header;
    }
    user.press("?Generar");
    EXPECT_EQ(user.answer("No"), "Desea Realizar el Proceso?");
    EXPECT_EQ(news(), untouched);

    user.type("?LOC:MES", "02"); // the list keeps its own period
    user.press("?Generar");
    user.press("Yes");
    EXPECT_EQ(user.answer(), "Proceso Terminado\n\nConvenio B: 1 novedad generada");
    // Only B was ticked, so its 5 is added and A's old 10 is still there.
    EXPECT_THAT(news(), ElementsAre("5", "10", "20", "30", "40"));
    EXPECT_EQ(user.cell("?List", 2, "").icon, "BoxOff.ico");
}

TEST_P(AgreementNews, ARefusedRowUndoesItsAgreementAloneAndTheLogNamesIt)
{
    // The new lines of A carry amounts 20 and 30, which NVNV already holds in rows that A's
    // clearing does not touch, so both inserts break this index.
    db.execute("CREATE UNIQUE INDEX ONE_OF_EACH_AMOUNT ON NVNV (VALOR)");
    add("MCH", "COMPANIA,MCPCNS,NROASIENTO,CONVENIO,MNJ_CONVENIO,FECHACTABLE,VALOR",
        {{"01", "first", "X", "A", "F", "2025-03-01", 20}, {"01", "last", "Y", "A", "F", "2025-03-15", 30}});
    openMarch();
    generateAll();
    const bool sqlite = GetParam() == Engine::sqlite;
    // Each engine words the refusal its own way. PostgreSQL folds the unquoted index name to small
    // letters.
    EXPECT_EQ(user.answer(),
        fmt::format("Proceso Terminado\n\nConvenio A: no se pudieron generar sus novedades, y quedan las que "
                    "tenía: {}. Vea el registro del proceso.\nConvenio B: 1 novedad generada",
            sqlite ? "UNIQUE constraint failed: NVNV.VALOR"
                   : "duplicate key value violates unique constraint \"one_of_each_amount\""));

    // A's 10 is back, so its removal was undone along with the inserts, while B's 5 went in.
    EXPECT_THAT(news(), ElementsAre("5", "10", "20", "30", "40"));
    // Both refused lines are named, so the run goes on after the first refusal to report the rest.
    EXPECT_THAT(linesOf(user.opened().at(0)),
        UnorderedElementsAre("ERROR AL CREAR NOVEDAD DE CONVENIO PARA CONSECUTIVO CONTABLE X",
            "ERROR AL CREAR NOVEDAD DE CONVENIO PARA CONSECUTIVO CONTABLE Y"));
}

TEST_P(AgreementNews, AreLeftAloneWhileAnotherConnectionHoldsTheBooks)
{
    openMarch();
    {
        // Holds the company's books on the test's own connection until the block ends, so both
        // agreements find them taken.
        const Transaction held(db, "01", {});
        const auto started = std::chrono::steady_clock::now();
        generateAll();
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << "a second's wait";
        // One message for each agreement, and after them the summary.
        for (int agreement = 0; agreement < 2; ++agreement) {
            EXPECT_EQ(user.answer(),
                "Las tablas para este proceso estan siendo usadas, espere un momento y vuelva a generar");
        }
        EXPECT_THAT(user.answer(),
            HasSubstr("Convenio B: no se pudieron generar sus novedades, y quedan las "
                      "que tenía: las tablas estaban en uso."));
    }
    EXPECT_EQ(news(), untouched);
    // An agreement that found the books in use loses its tick, unlike those a failed commit leaves
    // undone.
    EXPECT_EQ(user.cell("?List", 1, "").icon, "BoxOff.ico");
}

TEST_P(AgreementNews, AreLeftAloneWhileAProgramThatTakesNoTurnsHoldsTheirTables)
{
    openMarch();
    // Ticks and generates A while another connection has a transaction open. That connection goes
    // with the lambda, so its change is never committed and the tables are free again for the
    // checks that follow.
    const auto generateWhile = [this](const char* held) {
        const auto program = database.connect();
        program->execute("BEGIN");
        program->execute(held);
        user.row("?List", 1);
        user.press("?Generar");
        user.press("Yes");
    };

    // The pending update locks MCH against the run on either engine. LOCK TABLE is tried on
    // PostgreSQL alone, as SQLite has no such statement.
    std::vector<const char*> holds{"UPDATE MCH SET VALOR = 0"};
    if (GetParam() == Engine::postgresql)
        holds.push_back("LOCK TABLE NVNV");
    for (const char* held : holds) {
        generateWhile(held);
        EXPECT_THAT(user.answer(), HasSubstr("estan siendo usadas")) << held;
        EXPECT_THAT(user.answer(), HasSubstr("Convenio A: no se pudieron generar sus novedades"));
        EXPECT_EQ(news(), untouched);
    }

    // A program that has merely read NVNV must not hold the run up.
    generateWhile("SELECT * FROM NVNV");
    EXPECT_EQ(user.answer(), "Proceso Terminado\n\nConvenio A: 2 novedades generadas");
    EXPECT_NE(news(), untouched);
}

TEST_P(AgreementNews, AFailedCommitIsToldFirstAndEndsTheRun)
{
    openMarch();
    // The watch sees each statement as it is sent, and throwing from it makes that statement fail.
    // Here the rows are written and only the commit is refused.
    user.watch = [](std::string_view statement) {
        if (statement == "COMMIT")
            throw SqlError(SqlError::Kind::other, "13", "database or disk is full", std::string(statement));
    };
    generateAll();
    EXPECT_EQ(user.answer(),
        "No se generaron las novedades del convenio A, ni las de los convenios marcados que "
        "le siguen.\n\ndatabase or disk is full");
    // No summary follows the error, as the run stops at A and does not go on to B.
    EXPECT_EQ(user.message(), "");
    EXPECT_THAT(linesOf(user.opened().at(0)), Contains(StartsWith("ERROR EN SENTENCIA SQL COMMIT")));
    EXPECT_EQ(news(), untouched);
    EXPECT_EQ(user.cell("?List", 2, "").icon, "BoxOn.ico") << "B is still to do";
}

TEST_P(AgreementNews, TheFunctionTracesItsStatementsAndAddsManyRowsInFewTrips)
{
    std::vector<Row> lines;
    // These 4500 lines and the fixture's 2 and 3 make the 4502 that the log must count.
    for (int line = 0; line < 4500; ++line)
        lines.push_back({"01", "big", line, "A", "F", "2025-03-10", "T"});
    add("MCH", "COMPANIA,MCPCNS,NROASIENTO,CONVENIO,MNJ_CONVENIO,FECHACTABLE,IDTERCERO", lines);
    add("VSV", "IDVARIABLE,DATO", {{"SYS:FormatFecha", "@D10"}});
    int inserts = 0;
    user.watch = [&](std::string_view statement) { inserts += statement.starts_with("INSERT"); };

    // The blank after the A must not keep the agreement from being found. The log holds the
    // reading statements, the count and the DELETE, in the order they ran, but no INSERT.
    EXPECT_THAT(callFunction("A "),
        ElementsAre(HasSubstr("FROM CPV"), StartsWith("SELECT COUNT(*)"), HasSubstr("FROM MCH"),
            "RECORDS(QMCH) = 4502", StartsWith("DELETE FROM NVNV")));
    // The fixture's rows have no NROASIENTO, so only the generated ones are counted. The function
    // leaves IDTERCERO empty, though the lines it read have T.
    EXPECT_THAT(
        rows("SELECT COUNT(*), MAX(IDTERCERO) FROM NVNV WHERE NROASIENTO <> ''"), ElementsAre("4502|"));
    // At most nine inserts for 4502 rows means about 500 or more to a statement; one insert a row
    // would fail here at once.
    EXPECT_LT(inserts, 10);
    EXPECT_EQ(user.global("GLO:TREG"), "100");
}

TEST_P(AgreementNews, EachFailureHasItsLinesAndChangesNothing)
{
    const auto noStart = "ERROR FECHA INICIAL DEL CALENDARIO NO DEFINIDA";
    const auto noEnd = "ERROR FECHA FINAL DEL CALENDARIO NO DEFINIDA";
    EXPECT_THAT(callFunction("A", "09"), ElementsAre(HasSubstr("FROM CPV"), noStart, noEnd));

    // The start of the statement to refuse, with the start of the last line the log must then
    // hold. When CPV cannot be read there are no dates, so that run ends with the same line as a
    // missing period.
    const std::pair<std::string, std::string> failures[] = {
        {"SELECT * FROM CPV", noEnd},
        {"SELECT COUNT(*) FROM MCH", "ERROR EN SENTENCIA SQL SELECT COUNT(*) FROM MCH"},
        {"SELECT CUENTA", "ERROR EN SENTENCIA SQL SELECT CUENTA"},
        {"DELETE FROM NVNV", "ERROR AL LIMPIAR NOVEDADES EN PERIODO 2025 03 01"},
        {"COMMIT", "ERROR EN SENTENCIA SQL COMMIT"},
    };
    for (const auto& failure : failures) {
        user.watch = [refused = failure.first](std::string_view statement) {
            if (statement.starts_with(refused))
                throw SqlError(SqlError::Kind::other, "10", "disk I/O error", std::string(statement));
        };
        // However long the statement, its log line must keep within 255 bytes.
        EXPECT_THAT(callFunction("A").back(), AllOf(StartsWith(failure.second), SizeIs(Le(255u))));
    }
    // Without this the refusal of COMMIT would still be in force for the next call.
    user.watch = {};

    // The calls above ran without this variable. Once it is there but has no value, the function
    // stops before it logs a statement.
    add("VSV", "IDVARIABLE,DATO", {{"SYS:FormatFecha", ""}});
    EXPECT_THAT(callFunction("A"), ElementsAre("ERROR DATO DE LA VARIABLE SYS:FormatFecha NO DEFINIDO"));
    EXPECT_EQ(news(), untouched);
}

TEST_P(AgreementNews, ThePeriodWindowDoesEveryOpenAgreementEvenOneLeftWithoutLines)
{
    // A is left with nothing to add, yet its old 10 must still go. Missing lines must not be taken
    // as a reason to skip the agreement.
    db.execute("DELETE FROM MCH WHERE CONVENIO = 'A'");
    user.run("WinGenNVNV_Copy");
    user.type("?LOC:ANO", "2025");
    user.type("?LOC:MES", "03");
    user.type("?LOC:PERIODO", "01");
    user.press("?Generar");

    EXPECT_THAT(news(), ElementsAre("5", "20", "30", "40"));
    // No response yet, as the window stays open after generating.
    EXPECT_FALSE(user.response());
}

TEST_P(AgreementNews, ThePickerListsEachOpenPeriodOnceAndStartsAtTheCallers)
{
    GCPVRecord GCPV;
    GCPV.setValues({"2025", "03", "01"});
    // Leaving with Salir keeps the caller's 03 even though another row was chosen; Seleccionar
    // takes row 1, which is February.
    for (const auto& [button, month] : {std::pair("?Salir", "03"), std::pair("?Seleccionar", "02")}) {
        user.start([&](Context& context) { return WinCPVa(context, GCPV); });
        EXPECT_EQ(user.current("?List", "Mes"), "03");
        // A and B are both open in March but the period is listed once, with A's end on the 15th
        // and not B's on the 31st.
        EXPECT_THAT(user.column("?List", "Fecha Final"), ElementsAre("28.02.2025", "15.03.2025"));
        user.row("?List", 1);
        user.press(button);
        EXPECT_EQ(GCPV.MES.text(), month);
    }
    EXPECT_EQ(user.response(), Response::completed);
}

TEST_P(AgreementNews, TheCalendarListLocatesByAgreementAndLeavesTheRowChosen)
{
    std::string chosen;
    const auto select = [&](Context& context) {
        const Response response = SlcCPVa(context);
        // Read right after the list closes, to show that the record of the context still holds the
        // row that was chosen.
        chosen = context.file<CPVRecord>().CONVENIO.text();
        return response;
    };
    user.start(select, Request::select);
    // One row for each agreement and period: A twice, B and D. Both periods of C are closed and
    // stay out.
    EXPECT_THAT(user.column("?BROWSE:1", "Mes"), ElementsAre("02", "03", "03", "03"));

    // The text goes into the field named for the year, but it is the agreement that it locates. C
    // is not listed, so the list stops at the next one.
    user.type("?CPV:ANO", "C");
    EXPECT_EQ(user.text("?CNV:CONVENIO"), "") << "D comes next, and is no agreement";
    user.type("?CPV:ANO", "B");
    EXPECT_EQ(user.text("?CNV:DESCRIPCION"), "Beta");
    user.press("?Select:2");
    EXPECT_EQ(user.response(), Response::completed);
    EXPECT_EQ(chosen, "B");
}

} // namespace
} // namespace vorn
