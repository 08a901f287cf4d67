/*
 * Creates the books and loads CSV files into them on both engines, checking the rows that result
 * and the exact complaint about bad input. Each load writes its files to a temporary folder and
 * hands that to loadBooks. A load is all or nothing: after a refusal the tests look for rows from
 * its sound files too. Tables must exist before a load, and later loads add to earlier ones, so
 * several tests load twice to see new rows checked against, or completed from, those already
 * there.
 */
#include "dictionary/books.h"

#include "support/books.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <fstream>

namespace vorn {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Complaints must fit on one line, even when they quote a value that contains a line break.
auto refuses(const std::string& words)
{
    return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(words), Not(HasSubstr("\n"))));
}

// Starts without tables, since creating them is what is tested here.
class Creating : public OnBothEngines {};
VORN_ON_BOTH_ENGINES(Creating);

TEST_P(Creating, GivesTheFirstUserEveryRightAndNeverStartsOver)
{
    createBooks(db);
    EXPECT_THAT([&] { createBooks(db); }, refuses("ya tiene tablas"));

    // On SQLite the first user is ADMIN; on the other engine it is whoever is connected to the
    // database.
    const std::string user = GetParam() == Engine::sqlite ? "ADMIN" : db.scalar("SELECT CURRENT_USER").text();
    EXPECT_THAT(rowTexts(db,
                    "SELECT USUARIO, PROCEDIMIENTO, A_ADI, A_MOD, A_BOR, A_VERONLY "
                    "FROM USR JOIN PERMISO USING (GRUPO)"),
        ElementsAre(user + "|*|1|1|1|1"));
    EXPECT_THAT(rowTexts(db, "SELECT IDVARIABLE FROM VSV"), ElementsAre("RPT:Logo"));
}

TEST_P(Creating, MustComeBeforeLoading)
{
    EXPECT_THAT([&] { loadBooks(db, sampleFolder()); }, refuses("--create"));
}

class Loading : public Books {
protected:
    using Files = std::vector<std::pair<std::string, std::string>>;

    void load(const Files& files)
    {
        const QTemporaryDir folder;
        // Binary mode keeps line ends as the test wrote them. The stream is a temporary, so each
        // file is closed before loadBooks reads it.
        for (const auto& [name, text] : files)
            std::ofstream(folder.path().toStdString() + "/" + name, std::ios::binary) << text;
        loadBooks(db, folder.path().toStdString());
    }
};
VORN_ON_BOTH_ENGINES(Loading);

TEST_P(Loading, KeepsWhatTheFileSays)
{
    // The text file is ignored, and table and column names match in any case. A byte order mark
    // and blank lines between rows are skipped, but blank lines inside quotes are kept. Trailing
    // spaces go while leading ones stay, and a quote in the middle of an unquoted value is plain
    // text. Empty numbers become 0; the column LOTE, absent from the file, stays empty.
    load({{"notes.txt", "not a table"},
        {"mcp.CSV",
            "\xEF\xBB\xBF\"MCPCNS\",detalle,ANO,FECHACTABLE,FECHA_MDF,TOTALDEBITO,NROASIENTOS\r\n"
            "1,\"Peña, \"\"el 50%\"\"\r\n\r\n\\'; --\",ñáéí,2024-02-29,2025-03-05 08:30:15,-1234.56,7\r\n"
            "\r\n"
            "2,  tubo de 2\"  ,2025   ,,,,"}});

    EXPECT_THAT(rows("SELECT MCPCNS, DETALLE, ANO, FECHACTABLE, FECHA_MDF, TOTALDEBITO, NROASIENTOS, LOTE "
                     "FROM MCP ORDER BY MCPCNS"),
        ElementsAre("1|Peña, \"el 50%\"\r\n\r\n\\'; --|ñáéí|20240229|2025-03-05 08:30:15.00|-1234.56|7|",
            "2|  tubo de 2\"|2025|||0|0|"));
}

TEST_P(Loading, NamesTheFileAndLineOfBadInputAndChangesNothing)
{
    std::string repeatsLate = "MCPCNS\n";
    for (int id = 1; id <= 1500; ++id)
        repeatsLate += std::to_string(id) + "\n";
    repeatsLate += "7\n1501\n";

    const struct {
        std::string file, text, message;
    } cases[] = {
        {"XYZ.csv", "A\n1\n", "XYZ.csv: no existe la tabla XYZ"},
        {"MCP.csv", "", "MCP.csv:1: faltan los nombres"},
        {"MCP.csv", "MCPCNS,COLOR\n", "MCP.csv:1: la tabla MCP no tiene la columna \"COLOR\""},
        {"MCP.csv", "MES,mes\n", "MCP.csv:1: la columna \"mes\" está repetida"},
        {"MCP.csv", "MCPCNS,MES\n1\n", "MCP.csv:2: hay 1 valores para 2 columnas"},
        {"MCP.csv", "DETALLE,MES\n\"a\nb\",01\n\nc,\"0\n1\"\n", "MCP.csv:5: MES: \"0 1\" tiene más de 2"},
        {"MCP.csv", "DETALLE\n\"sin fin\nb\n", "MCP.csv:2: faltan las comillas"},
        {"MCP.csv", "DETALLE\n\"a\"b\n", "MCP.csv:2: hay texto después"},
        {"MCP.csv", "DETALLE\nPe\xF1ol\n", "MCP.csv:2: el texto no está en UTF-8"},
        {"MCP.csv", "DETALLE\na\0b\n"s, "MCP.csv:2: DETALLE: \"a b\" contiene un carácter nulo"},
        {"MCP.csv", "TOTALDEBITO\n\"1,5\"\n", "MCP.csv:2: TOTALDEBITO: \"1,5\" no es un número"},
        {"MCP.csv", "TOTALDEBITO\nnan\n", "MCP.csv:2: TOTALDEBITO: \"nan\" no es un número"},
        {"MCP.csv", "TOTALDEBITO\n1e300\n", "MCP.csv:2: TOTALDEBITO: \"1e300\" es demasiado grande"},
        {"MCP.csv", "NROASIENTOS\n1.5\n", "MCP.csv:2: NROASIENTOS: \"1.5\" no es un número entero"},
        {"MCP.csv", "FECHACTABLE\n2025-02-29\n", "MCP.csv:2: FECHACTABLE: \"2025-02-29\" no es una fecha"},
        {"MCP.csv", "FECHA_MDF\n2025-02-28 25:00:00\n", "MCP.csv:2: FECHA_MDF:"},
        {"MCP.csv", repeatsLate,
            "MCP.csv:1502: clave repetida: ya hay una fila con iguales COMPANIA, MCPCNS"},
        {"VSV.csv", "IDVARIABLE\nRPT:Logo \n", "VSV.csv:2: clave repetida"},
        {"DTR.csv", "INDICE\nCcosto\nCCOSTO\n", "DTR.csv:3: clave repetida"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT(([&] {
            // The sound CIA.csv goes along so that the check below can show that nothing of it
            // remains either.
            load({{"CIA.csv", "COMPANIA\n01\n"}, {bad.file, bad.text}});
        }),
            refuses(bad.message));
        EXPECT_THAT(rows("SELECT COMPANIA FROM CIA UNION SELECT MCPCNS FROM MCP"), ElementsAre())
            << bad.message;
    }
    EXPECT_THAT([&] { load({}); }, refuses("no tiene archivos .csv"));
    EXPECT_THAT([&] { loadBooks(db, "/no/such/folder"); }, refuses("/no/such/folder: no se puede leer"));
}

// A line needs its voucher, from this load or an earlier one, in its own company.
TEST_P(Loading, RefusesLinesWithoutTheirVoucher)
{
    load({{"MCP.csv", "COMPANIA,MCPCNS,MES\n01,7,03\n"}});
    const std::string lines =
        "COMPANIA,MCPCNS,NROASIENTO,MES,TIPO,VALOR\n01,7,1,03,DB,5\n01,8,2,03,CR,5\n02,8,3,03,DB,5\n";
    const struct {
        std::string vouchers, message;
    } cases[] = {
        {"", "MCH.csv:3: no existe el comprobante 8 de la compañía 01"},
        {"COMPANIA,MCPCNS\n01,8\n", "MCH.csv:4: no existe el comprobante 8 de la compañía 02"},
    };
    for (const auto& bad : cases) {
        Files files{{"MCH.csv", lines}};
        if (!bad.vouchers.empty())
            files.emplace_back("MCP.csv", bad.vouchers);
        EXPECT_THAT([&] { load(files); }, refuses(bad.message));
        EXPECT_THAT(rows("SELECT MCPCNS FROM MCP UNION ALL SELECT MCPCNS FROM MCH"), ElementsAre("7"));
    }

    // The lines come before their vouchers in this list and by file name, and still load: a
    // voucher may arrive anywhere in the same load.
    load({{"MCH.csv", lines}, {"MCP.csv", "COMPANIA,MCPCNS,MES\n01,8,03\n02,8,03\n"}});
    EXPECT_THAT(rows("SELECT COUNT(*) FROM MCH"), ElementsAre("3"));
}

// A line repeats its voucher's period, type, number and date, whether the voucher comes with it or was loaded
// before; and it lies in a month of the year or its closing, on one side or the other.
TEST_P(Loading, RefusesLinesUnlikeTheirVoucher)
{
    const std::string columns = "COMPANIA,MCPCNS,ANO,MES,COMPROBANTE,DOCUMENTO,FECHACTABLE";
    const std::string vouchers = columns + "\n01,7,2025,03,NC,000001,2025-03-05\n01,9,2025,13,CI,000001,\n";
    const std::string header = columns + ",NROASIENTO,TIPO,VALOR\n";
    const std::string sound = "01,7,2025,03,NC,000001,2025-03-05,1,DB,5\n01,9,2025,13,CI,000001,,1,CR,5\n";
    const struct {
        std::string line, message;
    } cases[] = {
        {"01,7,2024,03,NC,000001,2025-03-05,2,CR,5", "ANO: \"2024\" no es \"2025\", el de su comprobante 7"},
        {"01,7,2025,02,NC,000001,2025-03-05,2,CR,5", "MES: \"02\" no es \"03\", el de su comprobante 7"},
        {"01,7,2025,03,ND,000001,2025-03-05,2,CR,5",
            "COMPROBANTE: \"ND\" no es \"NC\", el de su comprobante 7"},
        {"01,7,2025,03,NC,1,2025-03-05,2,CR,5", "DOCUMENTO: \"1\" no es \"000001\", el de su comprobante 7"},
        {"01,7,2025,03,NC,000001,2025-03-06,2,CR,5", "FECHACTABLE: \"2025-03-06\" no es \"2025-03-05\""},
        {"01,7,2025,03,NC,000001,,2,CR,5", "FECHACTABLE: \"\" no es \"2025-03-05\", el de su comprobante 7"},
        {"01,9,2025,13,CI,000001,2025-12-31,2,DB,5",
            "FECHACTABLE: \"2025-12-31\" no es \"\", el de su comprobante 9"},
        {"01,7,2025,14,NC,000001,2025-03-05,2,CR,5", "MES: \"14\" no es un mes de 01 a 13"},
        {"01,7,2025,3,NC,000001,2025-03-05,2,CR,5", "MES: \"3\" no es un mes de 01 a 13"},
        {"01,7,2025,03,NC,000001,2025-03-05,2,XX,5", "TIPO: \"XX\" no es DB ni CR"},
        {"01,7,2025,03,NC,000001,2025-03-05,2,,5", "TIPO: \"\" no es DB ni CR"},
    };
    // The pass without earlier vouchers comes last and leaves MCP empty, which lets the final load
    // bring the vouchers without repeating a key.
    for (const bool loadedBefore : {true, false}) {
        db.execute("DELETE FROM MCP");
        if (loadedBefore)
            load({{"MCP.csv", vouchers}});
        for (const auto& bad : cases) {
            Files files{{"MCH.csv", header + sound + bad.line + "\n"}};
            if (!loadedBefore)
                files.emplace_back("MCP.csv", vouchers);
            EXPECT_THAT([&] { load(files); }, refuses("MCH.csv:4: " + bad.message)) << bad.line;
            // Vouchers are counted first, then lines: 2 and 0 where the vouchers were there
            // before, 0 and 0 where they were refused along with the lines.
            EXPECT_THAT(rows("SELECT COUNT(*) FROM MCP UNION ALL SELECT COUNT(*) FROM MCH"),
                ElementsAre(loadedBefore ? "2" : "0", "0"));
        }
    }

    load({{"MCH.csv", header + sound}, {"MCP.csv", vouchers}});
    EXPECT_THAT(rows("SELECT COUNT(*) FROM MCH"), ElementsAre("2"));
}

TEST_P(Loading, DerivesWhatNewDetailAccountsFeedUnlessTold)
{
    // A detail account feeds itself and each account of its company whose code begins its own.
    // 1105 gets 1 but not 11, which is company 02's. 1205 is told to feed 12, so nothing is
    // derived for it.
    load({{"CUE.csv",
              "COMPANIA,CUENTA,TIPO\n01,1105,DETALLE\n01,1,Mayor\n01,12,Mayor\n02,11,Mayor\n01,1205,"
              "Detalle\n"},
        {"CUZ.csv", "COMPANIA,CUENTA,CUENTAAFECTA\n01,1205,12\n"}});
    // Accounts from the earlier load count as well: 1210 finds 1 and 12 there. The rows of 1105
    // and 1205 stay as they were.
    load({{"CUE.csv", "COMPANIA,CUENTA,TIPO\n01,1210,Detalle\n02,1205,Detalle\n"}});

    EXPECT_THAT(rows("SELECT COMPANIA, CUENTA, CUENTAAFECTA FROM CUZ ORDER BY 1, 2, 3"),
        ElementsAre("01|1105|1", "01|1105|1105", "01|1205|12", "01|1210|1", "01|1210|12", "01|1210|1210",
            "02|1205|1205"));
}

TEST_P(Loading, GivesIdsToBalancesEvenWhenTheirKeyRepeats)
{
    load({{"SAC.csv", "SACCNS,CUENTA\n,1105\nmine,1105\n,1105\n"}});
    load({{"SAC.csv", "CUENTA\n1105\n"}});

    // Two ids come from the empty values and one from the load that lacks the column; mine is kept
    // as given and left out of the count.
    EXPECT_THAT(
        rows("SELECT COUNT(DISTINCT SACCNS) FROM SAC WHERE SACCNS NOT IN ('', 'mine')"), ElementsAre("3"));
}

} // namespace
} // namespace vorn
