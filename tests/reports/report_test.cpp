/*
 * Works report procedures through a simulated user, on each of two database engines, and checks
 * what reaches the disk, the screen and the response. A test starts a report, fills in its
 * settings dialog, presses on through the preview where there is one, and reads the result back,
 * directly or with a tool such as pdfinfo. The first tests run a report over rows the fixture
 * queues; the later ones run a small report, defined here, that walks a table. Files stay in place
 * from one run to the next within a test, so the order of the runs matters.
 */
#include "conventions/report.h"
#include "dictionary/third_parties.h"
#include "platform/runtime/output_file.h"
#include "reprocessing/procedures.h"
#include "suite/report_output.h"
#include "support/files.h"
#include "support/user.h"

#include <filesystem>
#include <thread>

namespace vorn {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Gives the one company and the one period, 2025 03, that the reports look up. The accents in the
// company's name let a test see whether text keeps its letters on the way to a page.
class Reports : public AtTheDesk {
protected:
    Reports()
    {
        add("CIA", "COMPANIA,EMPRESA,NIT", {{"01", "Compañía Añil", "900.1"}});
        add("CPC", "COMPANIA,ANO,MES", {{"01", "2025", "03"}});
    }

    // Returns while the report is still running and waiting at its dialog, so the lambda holds
    // copies of its values and not references. A month other than 03 asks for a period that CPC
    // does not have.
    void startReport(int lines, const std::string& month = "03")
    {
        user.start([=](Context& context) {
            context.GLO.ANO = "2025";
            context.GLO.MES = month;
            context.QCUEFALTA.clear();
            for (int line = 1; line <= lines; ++line)
                context.QCUEFALTA.push_back(
                    {line == 2 ? "12345678901234567" : "9901", "CE", fmt::format("{:06}", line)});
            return RptCueFalta(context);
        });
    }

    // Fills in the dialog and accepts it. From the file name "r" each destination makes its own
    // names: Disco writes r itself, Archivo r.kzt, MetaFile r001.wmf and so on with r.wkz, and
    // Email adds r.eml to these.
    void sendTo(const std::string& destination, const std::string& file = "r")
    {
        user.choose("?WEX:DESTINO", destination);
        user.type("?WEX:TMPFILE", user.path(file));
        user.press("?OK");
    }

    bool exists(const std::string& file) const { return std::filesystem::exists(user.path(file)); }
};
VORN_ON_BOTH_ENGINES(Reports);

TEST_P(Reports, DiscoWritesThePdfWhenTheUserPrintsAndLeavesThePrinterAlone)
{
    // At 120 lines the report runs to a third page, so page breaks and repeated headings are tried
    // too.
    startReport(120);
    // The clock counts hundredths of a second, 6000 to the minute: 11 * 60 + 45 is 705 minutes, or
    // 4230000, which the heading shows as 11:45.
    user.clock.moment.time = (11 * 60 + 45) * 6000;
    sendTo("Disco", "r.pdf");
    // Accepting the dialog leads only to the preview; the file must not appear before the user
    // prints.
    EXPECT_FALSE(exists("r.pdf"));
    user.press("?PRINT");
    EXPECT_EQ(user.response(), Response::completed);
    EXPECT_THAT(textOfPdf(user.path("r.pdf")),
        AllOf(StartsWith(
                  "Compañía Añil Pagina : 1\nCuentas No Encontradas Fecha : 15.03.2025\n"
                  "Sistema - Talmirox Ref - Vorn1:RptCueFalta Hora : 11:45\nCuenta Comprobante Documento\n"
                  "9901 CE 000001\n123456789012345 CE 000002\n"),
            HasSubstr("Pagina : 3"), HasSubstr("9901 CE 000120")));

    // A second run, of one line, goes to a printer that is not there. Had it written over r.pdf,
    // document 000120 of the first run would be gone from it.
    startReport(1);
    user.choose("?WEX:DESTINO", "Impresora");
    user.press("?OK");
    user.key("Ctrl+P");
    EXPECT_THAT(user.answer("No"), HasSubstr("ninguna impresora"));
    user.press("?CLOSE");
    EXPECT_THAT(textOfPdf(user.path("r.pdf")), HasSubstr("000120"));
}

TEST_P(Reports, WithoutAPrinterThePagesGoToAPdfIfTheUserWishes)
{
    const std::string file = user.path("sin impresora.pdf");
    // A file already stands under the name that will be typed, so that the question about
    // overwriting comes up.
    writeFile(file, "de antes");
    startReport(120);
    user.choose("?WEX:DESTINO", "Impresora");
    user.press("?OK");
    user.press("?PRINT");
    // The buttons are read while the box is open, since answering it closes it.
    EXPECT_EQ(user.messageBox().buttons, (Texts{"Yes", "No"}));
    EXPECT_THAT(user.answer("No"), StartsWith("No hay ninguna impresora instalada."));
    EXPECT_THAT(user.caption(), StartsWith("Vista Previa"));

    user.press("?PRINT");
    user.answer("Yes");
    // The name proposed is the report's title, in the user's documents folder.
    EXPECT_EQ(user.text("?ARCHIVO"), documentsFolder() + "Cuentas No Encontradas.pdf");
    user.type("?ARCHIVO", file);
    user.press("?OK");
    // Refusing to overwrite keeps the old contents and leaves the file dialog open, which is why
    // OK can be pressed again below.
    EXPECT_THAT(user.answer("No"), HasSubstr("ya existe"));
    EXPECT_EQ(contentsOf(file), "de antes");
    user.press("?OK");
    user.answer("Yes");
    EXPECT_THAT(user.answer(), HasSubstr(file));
    EXPECT_EQ(user.response(), Response::completed);
    EXPECT_THAT(textOfPdf(file),
        AllOf(StartsWith("Compañía Añil Pagina : 1\nCuentas No Encontradas"), HasSubstr("Pagina : 3"),
            HasSubstr("9901 CE 000120")));
}

TEST_P(Reports, TheDialogsSettingsReachThePages)
{
    startReport(1);
    // Copies run from 1 to 99, so 0 is refused with a message that has to be answered before the
    // next value is typed.
    user.type("?WEX:NCOPIAS", "0");
    EXPECT_THAT(user.answer(), HasSubstr("entre 1 y 99"));
    user.type("?WEX:NCOPIAS", "2");
    // A picture of the screen serves as the logo, which spares the tests an image file of their
    // own.
    user.shot(user.path("logo.png"));
    user.type("?WEX:LOGO", user.path("logo.png"));
    user.press("?WEX:LANDSCAPE");
    user.press("?WEX:SLCFONT");
    user.choose("?WEX:TYPEFACE", "Courier New");
    user.choose("?WEX:FONTSTYLE", "Cursiva");
    sendTo("Disco");
    user.press("?PRINT");

    // Letter paper is 612 by 792 points, and landscape swaps the two. One line fills one page, so
    // two pages are the two copies.
    EXPECT_THAT(outputOf("pdfinfo " + user.path("r")),
        AllOf(HasSubstr("792 x 612 pts"), ContainsRegex("Pages: +2\n")));
    // Looks for an italic face and for the absence of the sans one, without naming the font that
    // the machine uses for Courier New.
    EXPECT_THAT(
        outputOf("pdffonts " + user.path("r")), AllOf(HasSubstr("Italic"), Not(HasSubstr("LiberationSans"))));
    EXPECT_THAT(outputOf("pdfimages -list " + user.path("r")), HasSubstr(" image "));

    // Without a printer, the PDF that takes its place has the copies too.
    startReport(1);
    user.type("?WEX:NCOPIAS", "2");
    user.choose("?WEX:DESTINO", "Impresora");
    user.press("?OK");
    user.press("?PRINT");
    user.answer("Yes");
    user.type("?ARCHIVO", user.path("sin impresora.pdf"));
    user.press("?OK");
    user.answer();
    EXPECT_THAT(outputOf("pdfinfo '" + user.path("sin impresora.pdf") + "'"), ContainsRegex("Pages: +2\n"));
}

TEST_P(Reports, ArchivoHoldsALineForEachRowPrinted)
{
    const struct {
        int lines;
        const char* month;
        const char* text;
        Response response;
    } cases[] = {
        {2, "03", "9901,CE,000001,\n123456789012345,CE,000002,\n", Response::completed},
        {0, "03", "", Response::completed}, {2, "04", "", Response::cancelled}, // no such period
    };
    // Each case writes to the same r.kzt, so the empty report after the first must also clear the
    // lines that one left. No rows still counts as completed, while a period that does not exist
    // cancels.
    for (const auto& [lines, month, text, response] : cases) {
        startReport(lines, month);
        sendTo("Archivo");
        user.press("?CLOSE");
        EXPECT_EQ(contentsOf(user.path("r.kzt")), text);
        EXPECT_EQ(user.response(), response);
    }
}

// Any reader of comma-separated files takes back each text as it was, but for control characters.
TEST_P(Reports, ArchivoQuotesATextOnlyWhenItMust)
{
    user.start([](Context& context) {
        context.GLO.ANO = "2025";
        context.GLO.MES = "03";
        // The second text holds a zero byte, so its length is given: C, 0, E, 01 and 7F are five
        // bytes and U+0085 takes two in UTF-8, seven in all. Without the 7 the string would end
        // after C. Only CE may reach the file.
        context.QCUEFALTA = {{"9901", "Caja, \"menor\"", "000001"},
            {"9902", std::string("C\0E\x01\x7F\u0085", 7), "línea\r\nnueva"}};
        return RptCueFalta(context);
    });
    sendTo("Archivo");
    user.press("?CLOSE");
    EXPECT_EQ(contentsOf(user.path("r.kzt")),
        "9901,\"Caja, \"\"menor\"\"\",000001,\n9902,CE,\"línea\r\nnueva\",\n");
    // Opening with newline="" keeps Python from turning the CR LF inside the quoted text into LF
    // before the csv module sees it. The script stands between single quotes in the shell, so it
    // must hold none itself. The comma that ends each line yields the empty last field.
    const std::string read = R"(import csv, json, sys
for fields in csv.reader(open(sys.argv[1], newline="", encoding="utf-8")):
    print(json.dumps(fields, ensure_ascii=False)))";
    EXPECT_EQ(outputOf("python3 -c '" + read + "' " + user.path("r.kzt")),
        "[\"9901\", \"Caja, \\\"menor\\\"\", \"000001\", \"\"]\n[\"9902\", \"CE\", \"línea\\r\\nnueva\", "
        "\"\"]\n");
}

// The pages declare the ANSI character set, so their texts are in its code page.
TEST_P(Reports, APagePictureHoldsItsTextsInTheAnsiCodePage)
{
    db.execute("UPDATE CIA SET EMPRESA = ?", {"Añil – “Tienda” €"});
    startReport(1);
    sendTo("MetaFile");
    user.press("?CLOSE");
    // In code page 1252 each of these characters is one byte: F1 for ñ, 96 for the dash, 93 and 94
    // for the quotes, 80 for the euro. When changing the text, mind that a letter from a to f
    // straight after such an escape would be read as part of it.
    EXPECT_THAT(contentsOf(user.path("r001.wmf")), HasSubstr("A\xF1il \x96 \x93Tienda\x94 \x80"));
}

TEST_P(Reports, MetaFileAndEmailLeaveThePagesAndTheirBundle)
{
    // Seventy lines make two pages, so the bundle has more than one picture to list.
    startReport(70);
    sendTo("MetaFile");
    user.press("?CLOSE");
    // The bundle is a line of layout followed by the full path of each page, in page order.
    EXPECT_EQ(contentsOf(user.path("r.wkz")),
        fmt::format("#REPORT,AT(1000,2333,6323,6667),PAPER()#DETAIL,AT(,,,198)\n{0}001.wmf\n{0}002.wmf\n",
            user.path("r")));
    EXPECT_THAT(
        outputOf("wmf2svg " + user.path("r002.wmf")), AllOf(HasSubstr("Pagina : 2"), HasSubstr("000070")));
    EXPECT_THAT(user.opened(), IsEmpty());

    // The r002.wmf of the longer run is still in the folder; a report of one page must not attach
    // it to its mail.
    startReport(1);
    sendTo("Email");
    EXPECT_THAT(user.opened(), ElementsAre(user.path("r.eml")));
    EXPECT_THAT(contentsOf(user.path("r.eml")), Not(HasSubstr("r002.wmf")));
    for (const std::string name : {"r.wkz", "r001.wmf"}) {
        // Cuts one attachment out of the mail: drops the carriage returns, everything up to the
        // line with its file name, the two lines between that and the body, and all from the next
        // boundary on. What is left is base64, and decoded it must equal the file on disk.
        const auto attached =
            fmt::format(R"(tr -d '\r' < {} | sed '1,/filename="{}"/d' | sed '1,2d; /^--/,$d' | base64 -d)",
                user.path("r.eml"), name);
        EXPECT_EQ(outputOf(attached), contentsOf(user.path(name)));
    }
}

TEST_P(Reports, AFileThatCannotBeWrittenIsReported)
{
    // A folder that bears the file's name makes the write fail, even for a user whom file
    // permissions would not stop. Each name spoils one destination: r.kzt for Archivo, r001.wmf
    // for Email and r for Disco.
    for (const char* taken : {"r.kzt", "r001.wmf", "r"})
        std::filesystem::create_directory(user.path(taken));

    startReport(1);
    sendTo("Archivo");
    EXPECT_THAT(user.answer(), HasSubstr("r.kzt"));
    EXPECT_EQ(user.response(), Response::cancelled);

    startReport(1);
    sendTo("Email");
    EXPECT_THAT(user.answer(), HasSubstr("r001.wmf"));
    user.press("?CLOSE");
    EXPECT_EQ(user.response(), Response::cancelled);
    EXPECT_THAT(user.opened(), IsEmpty());

    startReport(1);
    // A missing folder is noticed as soon as the name is typed, before any page is made.
    user.type("?WEX:TMPFILE", user.path("missing/r"));
    EXPECT_THAT(user.answer(), HasSubstr("No existe la carpeta"));
    user.type("?WEX:TMPFILE", user.path("r"));
    sendTo("Disco");
    user.press("?PRINT");
    EXPECT_THAT(user.answer(), HasSubstr("No se pudo escribir"));
    // A failed print leaves the preview open, where the other failures end in a cancelled
    // response.
    EXPECT_THAT(user.caption(), StartsWith("Vista Previa"));
}

TEST_P(Reports, NothingIsWrittenWhenTheDialogIsCancelledOrTheRightIsLacking)
{
    // A user whose group has been given no rights.
    add("USR", "USUARIO,GRUPO", {{"NADIE", "NADA"}});
    startReport(1);
    user.choose("?WEX:DESTINO", "Archivo");
    user.press("?CANCEL");
    EXPECT_EQ(user.response(), Response::cancelled);
    EXPECT_EQ(user.global("WEX:DESTINO"), "");

    user.logIn("NADIE");
    startReport(1);
    sendTo("Archivo");
    // Lacking the right gives Response::none, which tells it apart from a dialog the user
    // cancelled.
    EXPECT_EQ(user.response(), Response::none);
    EXPECT_FALSE(exists("r.kzt"));
}

TEST_P(Reports, ThePreviewIsWorkedByKeyboardAndRemembersItsZoom)
{
    startReport(200);
    user.key("Enter");
    EXPECT_EQ(user.text("?PAGECOUNT"), "de 4");
    EXPECT_FALSE(user.enabled("?PREVIOUS"));
    // The keys build on one another, each starting from the page the one before reached: PgDown at
    // page 4 stays there, and Alt+A then goes back to 3. The first entry is spelled std::pair to
    // fix the type of the whole list.
    for (const auto& [key, page] :
        {std::pair("PgDown", "2"), {"End", "4"}, {"PgDown", "4"}, {"Alt+A", "3"}, {"Home", "1"}}) {
        user.key(key);
        EXPECT_EQ(user.text("?LOC:PAGINA"), page) << key;
    }
    // Scrolling down past the foot of page 1 must carry on into page 2.
    for (int line = 0; line < 30; ++line)
        user.key("Down");
    EXPECT_EQ(user.text("?LOC:PAGINA"), "2");
    // Two steps in and one out; the next report is expected to open at the resulting 125 %.
    user.keys("++-");
    // A page beyond the end is brought back to the last, 4.
    user.type("?LOC:PAGINA", "99");
    EXPECT_EQ(user.text("?LOC:PAGINA"), "4");
    user.key("Alt+F11");
    EXPECT_EQ(user.caption(), "Ayuda de Vorn1:RptCueFalta");
    // The first Escape closes the help, the second the preview.
    user.key("Escape");
    user.key("Escape");

    startReport(1);
    user.key("Enter");
    EXPECT_EQ(user.text("?LOC:ZOOM"), "125 %");
}

// Row by row over more third parties than are read at a time.
class ThirdPartyReport : public ReportManager {
public:
    explicit ThirdPartyReport(Context& context) : ReportManager(context, {"Vorn1:RptTerceros"}) {}

    // Set before run() to hold the report at its first record until it is cancelled.
    bool waitsForTheUser = false;

private:
    // With pageCountText in the page's place, the heading gives the total as well, as in "Pagina 2
    // de 4".
    ReportHeader header() override { return {.title = "Terceros", .page = pageCountText}; }
    ProcessClass process() override { return ProcessClass(PRO); }
    // Sends each record both to the page and to the text file. The two numbers are the same for
    // every record and come out filled with zeros to 15 characters: -1.5 as -00000000001.50 and 7
    // as 000000000000007.
    void takeRecord() override
    {
        print({Cell(PRO.CODIGO, "@s20")});
        writeLine({PRO.CODIGO, -1.5, 7});
        // Without this wait the report could finish before the cancelling key was handled, and the
        // test would depend on speed.
        while (waitsForTheUser && !cancelled())
            std::this_thread::yield();
    }
    // Leaves a mark in the file by which a test can tell a run that was cut short.
    void takeEarlyEnd() override { writeLine({"incompleto"}); }

    File<PRORecord>& PRO = useTable();
};

TEST_P(Reports, EveryRecordIsTakenOnceAndThePagesAreCounted)
{
    std::vector<Row> parties;
    std::string lines;
    // The codes have four figures each, so their order as text is their order as numbers, and the
    // lines can be compared as one string. A record skipped, repeated or out of place breaks the
    // match.
    for (int code = 1000; code < 2000; ++code) {
        parties.push_back({std::to_string(code)});
        lines += fmt::format("{},-00000000001.50,000000000000007,\n", code);
    }
    add("PRO", "CODIGO", parties);
    const auto start = [&] { user.start([](Context& context) { return ThirdPartyReport(context).run(); }); };

    start();
    sendTo("Archivo");
    user.press("?CLOSE");
    EXPECT_EQ(contentsOf(user.path("r.kzt")), lines);

    start();
    sendTo("Disco");
    // The preview's own total, such as "de 4", must be the one printed after the page number.
    const std::string ofAll = user.text("?PAGECOUNT");
    user.press("?PRINT");
    EXPECT_THAT(textOfPdf(user.path("r")), AllOf(HasSubstr("Pagina 2 " + ofAll), Not(HasSubstr("xxx"))));
}

// However large the type, and whatever stands beside it, the count stays one text that takes its figures.
TEST_P(Reports, EveryPageGivesItsNumberInAnyFontTheDialogOffers)
{
    std::vector<Row> parties;
    for (int code = 1000; code < 1080; ++code)
        parties.push_back({std::to_string(code)});
    add("PRO", "CODIGO", parties);
    // This run is there only to have a screen to picture as the logo; Escape then drops it.
    user.start([](Context& context) { return ThirdPartyReport(context).run(); });
    user.shot(user.path("logo.png"));
    user.key("Escape");

    const struct {
        const char* typeface;
        const char* size;
        const char* style;
        bool logo;
    } cases[] = {
        {"Arial", "16", "Normal", false},
        {"Arial", "12", "Negrita", false},
        {"Courier New", "9", "Normal", true},
        {"Courier New", "16", "Negrita cursiva", true},
        {"Times New Roman", "16", "Cursiva", false},
    };
    for (const auto& [typeface, size, style, logo] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}{}", typeface, size, style, logo ? " with a logo" : ""));
        user.start([](Context& context) { return ThirdPartyReport(context).run(); });
        // Typed in every case, so that the logo of one does not carry over into the next.
        user.type("?WEX:LOGO", logo ? user.path("logo.png") : "");
        // The button turns the setting on or off, so it is pressed only when the font choice is
        // not already on.
        if (!user.checked("?WEX:SLCFONT"))
            user.press("?WEX:SLCFONT");
        user.choose("?WEX:TYPEFACE", typeface);
        user.type("?WEX:FONTSIZE", size);
        user.choose("?WEX:FONTSTYLE", style);
        sendTo("Disco");
        // Takes the "de " off the front: "de 4" gives "4".
        const std::string count = user.text("?PAGECOUNT").substr(3);
        user.press("?PRINT");

        const std::string pages = textOfPdf(user.path("r"));
        EXPECT_THAT(pages, Not(HasSubstr("xxx")));
        // The line break at the end of the pattern makes sure the total is whole, as "de 1" would
        // otherwise be found in "de 12".
        for (const std::string& page : Texts{"1", "2", count})
            EXPECT_THAT(pages, HasSubstr(fmt::format("Pagina {} de {}\n", page, count)));
    }
}

TEST_P(Reports, CancellingStopsBeforeTheNextRecordAndShowsNoPreview)
{
    add("PRO", "CODIGO", {{"A"}, {"B"}});
    // The settings are put in the globals beforehand so that a single Enter accepts the dialog,
    // and Escape can follow in the same batch of keys while the report waits at record A.
    user.set("WEX:DESTINO", "Archivo");
    user.set("WEX:TMPFILE", user.path("r"));
    user.start([](Context& context) {
        ThirdPartyReport report(context);
        report.waitsForTheUser = true;
        return report.run();
    });
    user.keys("{Enter}{Escape}");
    EXPECT_EQ(user.response(), Response::cancelled);
    // Record A holds the report until the cancel, so B must be missing and the line from
    // takeEarlyEnd present.
    EXPECT_THAT(contentsOf(user.path("r.kzt")), AllOf(Not(HasSubstr("B,")), HasSubstr("incompleto,")));
}

} // namespace
} // namespace vorn
