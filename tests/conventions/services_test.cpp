/*
 * Checks the services that procedures share: settings, index lookup, values in statements, the
 * hold on the books, the run log and the opening of files. The tests seed tables, call a service
 * with the fixture's context and read the outcome from the tables or from what screen and shell
 * have recorded. Log lines go from context.RRU to the file at context.RUTARRU, whose path
 * showRunLog hands to the shell, or into a message when no program opens it. Recorded messages and
 * paths add up within a test, so later counts include earlier ones.
 */
#include "support/services.h"

#include "conventions/carriers.h"
#include "conventions/parameters.h"
#include "conventions/run_file.h"
#include "conventions/run_log.h"
#include "conventions/transactions.h"
#include "dictionary/dimensions.h"
#include "platform/runtime/text.h"
#include "suite/dimension_index.h"

#include <filesystem>
#include <fstream>

namespace vorn {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class Conventions : public Services {};
VORN_ON_BOTH_ENGINES(Conventions);

TEST_P(Conventions, ParametersComeFromTheInstallationOrTheirDefaultWithoutWriting)
{
    // Blanks before the 1 are ignored, 2 is not on, an empty number reads as 0, and Véntana is cut
    // to four characters, not bytes. The names without a row, rptRRU and formatoEG, give their
    // defaults.
    add("VSV", "IDVARIABLE,DATO",
        {{"MCH:RoundMCH", " 1"}, {"MCH:Editar_MES13", "2"}, {"SAC:Ejecuta", ""}, {"MCH:VerPerCauADMIN", "s"},
            {"Vorn1:TomaComprobante", "Véntana"}});
    const auto settingsBefore = rows("SELECT * FROM VSV");

    EXPECT_TRUE(isOn(context, parameters::roundMCH));
    EXPECT_FALSE(isOn(context, parameters::editarMes13));
    EXPECT_TRUE(isOn(context, parameters::rptRRU));
    EXPECT_EQ(numberOf(context, parameters::ejecuta), 0);
    EXPECT_EQ(textOf(context, parameters::tomaComprobante), "Vént");
    EXPECT_EQ(textOf(context, parameters::formatoEG), "ZUP42");
    EXPECT_TRUE(isOn(context, parameters::verPerCau));
    // This setting is stored per user, with the name at the end of its key, so another user does
    // not get ADMIN's.
    context.GLO.USUARIO = "OTRO";
    EXPECT_FALSE(isOn(context, parameters::verPerCau));
    EXPECT_EQ(rows("SELECT * FROM VSV"), settingsBefore);
}

TEST_P(Conventions, AnIndexIsFoundInAnyCase)
{
    add("DTR", "INDICE,INDCOMPANIA", {{"Ccosto", 1}});
    // A reference to the context's own record, so it shows what each lookup leaves there: the row
    // found, or cleared fields after a miss.
    const auto& DTR = context.file<DTRRecord>();
    EXPECT_EQ(VERDTR(context, "CCOSTO "), "Ccosto");
    EXPECT_EQ(DTR.INDCOMPANIA, 1);
    EXPECT_EQ(VERDTR(context, "Lotes"), "");
    EXPECT_EQ(DTR.INDCOMPANIA, 0);
}

TEST_P(Conventions, NoValueChangesWhatAStatementOrACallMeans)
{
    // Quote, backslash, braces, question mark and comment dashes each mean something to SQL or to
    // formatting, and must arrive as plain text.
    const std::string company = "a'),\\{}?%ñ --";
    add("MCP", "COMPANIA,MCPCNS,ANO,MES,TOTALDEBITO",
        {{company, "A", "2025", "03", 9}, {"01", "A", "2025", "03", 8}});
    // This company has no movements yet, so its 9 is totalled to 0, while company 01 keeps its 8.
    WDUM(context).send(sql("CALL SP_TotalizarMCP({},{},{})", company, "2025", "03"));
    EXPECT_THAT(rows("SELECT TOTALDEBITO FROM MCP ORDER BY COMPANIA"), ElementsAre("8", "0"));

    add("MCH", "COMPANIA,ANO,MES,CUENTA,TIPO,VALOR", {{company, "2025", "03", "11", "DB", 2.5}});
    WDUM(context).send(sql("CALL SP_Reconstruir_Saldos({},{},{})", company, "2025", "03"));
    // March's 2.5 is carried forward to the opening balance of month 12, which must be found
    // despite the blank after 12.
    const std::string opening =
        sql("SELECT SALDOINICIAL FROM SAC WHERE COMPANIA = {} AND MES = {}", company, "12 ");
    EXPECT_EQ(WDUM(context).scalar(opening).real(), 2.5);
}

TEST_P(Conventions, ARunThatCannotHaveTheBooksSaysSo)
{
    const auto other = database.connect();
    {
        // The books are held from a second connection until this scope ends; only then can LOGOUT
        // succeed.
        const Transaction holding = beginSave(*other, "01");
        EXPECT_EQ(LOGOUT(context), nullptr);
    }
    EXPECT_NE(LOGOUT(context), nullptr);
    EXPECT_THAT(screen.messages, ElementsAre(StartsWith("Las tablas para este proceso estan siendo usadas")));
    EXPECT_THAT(screen.icons, ElementsAre(MessageIcon::information));
}

TEST_P(Conventions, TheRunLogIsShownOnlyWhenItHasGrownAndIsPrivateToItsContext)
{
    context.RRU.append("Título");
    // The current size is passed as the mark, so nothing has been added since and nothing is
    // shown.
    showRunLog(context, context.RRU.size());
    EXPECT_THAT(shell.paths, IsEmpty());

    context.RRU.append("año   ");
    // That is 1501 characters, one over the limit, so the line loses one ñ whole and is not split
    // within its two bytes.
    context.RRU.append(std::string(1499, 'x') + "ññ");
    logSqlError(context, SqlError(SqlError::Kind::other, "1", "no such table", "DELETE FROM X "));
    showRunLog(context);
    ASSERT_THAT(shell.paths, ElementsAre(AllOf(EndsWith(".txt"), context.RUTARRU)));

    const fs::path log = context.RUTARRU;
    const fs::path stale = log.parent_path() / ("old-" + log.filename().string());
    fs::copy_file(log, stale);
    // Eight days make the copy old enough to be removed when another log is written, while the
    // current log in the same folder stays.
    fs::last_write_time(stale, fs::last_write_time(log) - std::chrono::days(8));
    RunLogFile another;
    another.append("otro");
    another.clear();

    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(fs::status(log.parent_path()).permissions(), fs::perms::owner_all);
    std::ifstream file(log);
    EXPECT_EQ(std::string(std::istreambuf_iterator(file), {}),
        "año\n" + std::string(1499, 'x') + "ñ\nERROR EN SENTENCIA SQL DELETE FROM X no such table\n");

    context.RRU.clear();
    // remove answers true only if the file was there, so clear() must leave the file for whoever
    // is reading it.
    EXPECT_TRUE(fs::remove(log)) << "taken from under its reader";
    context.RRU.append("otra");
    fs::remove(context.RRU.flush());
    showRunLog(context);
    EXPECT_THAT(shell.paths, SizeIs(1));
}

// A statement is logged with its values, and a long one is cut so that the database's reason still fits.
TEST_P(Conventions, ARefusedStatementIsLoggedWithItsValuesAndItsWholeReason)
{
    std::string statement = "UPDATE MCP SET TOTALDEBITO = ? WHERE COMPANIA = ? AND MCPCNS IN (";
    // Each entry adds 23 characters, 2300 in all, so the statement far exceeds the 1500 of a line.
    for (int id = 0; id < 100; ++id)
        statement += fmt::format("'{:019}', ", id);
    statement += "'')";
    const std::string reason = "value too long for type character varying(20)";
    logSqlError(context, SqlError(SqlError::Kind::other, "22001", reason, statement).withValues({1.5, "01"}));
    const std::string line = context.RRU.lastLines().back();
    EXPECT_THAT(line,
        AllOf(StartsWith("ERROR EN SENTENCIA SQL UPDATE MCP SET TOTALDEBITO = 1.5 WHERE COMPANIA = "
                         "'01' AND MCPCNS IN ('0000000000000000000', "),
            EndsWith("… " + reason)));
    EXPECT_EQ(characterCount(line), 1500);
}

// Where no program opens it, the log that the user was to read is in the message.
TEST_P(Conventions, WhereNoProgramOpensTheLogTheMessageGivesItsLines)
{
    shell.result = Shell::noAssociatedProgram;
    context.RRU.append("DOCUMENTO DESCUADRADO");
    context.RRU.append("VALOR DEBITO                 100.49");
    showRunLog(context);
    ASSERT_THAT(screen.messages, SizeIs(1));
    EXPECT_EQ(screen.messages.back(),
        "No program associated with this file\n" + context.RUTARRU +
            "\n\nDOCUMENTO DESCUADRADO\nVALOR DEBITO                 100.49");

    // Of a long one, its beginning and its end.
    context.RRU.clear();
    // The message keeps ten lines at each end and counts the rest: 100 - 10 - 10 = 80.
    for (int line = 1; line <= 100; ++line)
        context.RRU.append(fmt::format("LINEA {}", line));
    showRunLog(context);
    ASSERT_THAT(screen.messages, SizeIs(2));
    EXPECT_THAT(screen.messages.back(),
        AllOf(HasSubstr("\n\nLINEA 1\n"), HasSubstr("\nLINEA 10\n(80 líneas más)\nLINEA 91\n"),
            EndsWith("\nLINEA 100"), Not(HasSubstr("LINEA 11\n"))));
}

TEST_P(Conventions, OnlyTheShellsKnownFailuresAreReported)
{
    // Three results lead to a single message. The path loses its trailing blanks but keeps the
    // inner one.
    for (const int result : {42, 1, 31}) {
        shell.result = result;
        RunFile(context, "/tmp/a b.txt  ");
    }
    EXPECT_THAT(shell.paths, Each("/tmp/a b.txt"));
    EXPECT_THAT(screen.messages, ElementsAre("No program associated with this file\n/tmp/a b.txt"));
}

} // namespace
} // namespace vorn
