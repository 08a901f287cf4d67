#include "dictionary/context.h"
#include "platform/runtime/document.h"
#include "platform/runtime/page_devices.h"
#include "suite/export_window.h"
#include "support/files.h"
#include "support/user.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

const ExportTable table{"Año <2025>",
    {{"Código", "@s4"}, {"Nombre", "@s10"}, {"Valor", "@n-21.2"}, {"Fecha", "@d6."}},
    {{"000012", "Peña & \"Cía\", <b>{\\}", -1234567.5, Date(2025, 3, 5)},
        {"7", "=1+1\x01\uFFFF\xFF", 0.0, Date()}}};

class Exports : public AtTheDesk {
protected:
    Exports()
    {
        add("CIA", "COMPANIA,EMPRESA", {{"01", "Añil"}});
        user.start(
            [](Context& context) { return WINEXPEXCEL(context, table, "Lista"), Response::completed; });
    }

    std::string exported(const std::string& format, const std::string& file)
    {
        user.choose("?FORMATO", format);
        user.type("?ARCHIVO", user.path(file));
        user.press("?OK");
        return user.text("?ARCHIVO");
    }

    static std::string xpath(const std::string& source, const std::string& path)
    {
        return outputOf(
            source + " | sed 's/ xmlns=\"[^\"]*\"//' | xmllint --xpath 'concat(" + path + ", \"\")' -");
    }
};
INSTANTIATE_TEST_SUITE_P(, Exports, testing::Values(Engine::sqlite), testing::PrintToStringParamName());

TEST_P(Exports, TheSpreadsheetHasNumbersDatesAndCodesButNoFormula)
{
    const std::string sheet = "unzip -p " + exported("EXCEL", "lista") + " xl/worksheets/sheet1.xml";
    EXPECT_THAT(user.text("?ARCHIVO"), EndsWith("lista.xlsx"));
    EXPECT_EQ(xpath(sheet, R"(//c[@r="A2"]/is/t, "|", //c[@r="C2"]/v, "|", //c[@r="D2"]/v)"),
        "000012|-1234567.5|45721\n");
    EXPECT_EQ(xpath(sheet, R"(//c[@r="B3"]/is/t, "|", count(//f))"), "=1+1  \uFFFD|0\n");
}

TEST_P(Exports, EachTextFormatEscapesWhatItMust)
{
    EXPECT_EQ(contentsOf(exported("ASCII", "lista")),
        "\"Código\",\"Nombre\",\"Valor\",\"Fecha\"\r\n"
        "\"000012\",\"Peña & \"\"Cía\"\", <b>{\\}\",\"-1234567.50\",\"2025-03-05\"\r\n"
        "\"7\",\"'=1+1  \uFFFD\",\"0.00\",\"\"\r\n");
    EXPECT_EQ(xpath("cat " + exported("XML", "lista"),
                  R"(/tabla/@titulo, "|", //campo[2], "|", //campo[@nombre="Valor"])"),
        "Año <2025>|Peña & \"Cía\", <b>{\\}|-1234567.50\n");
    EXPECT_EQ(
        xpath("cat " + exported("HTML", "lista"), R"(//h1, "|", //td[2], "|", //td[3], "|", count(//tr))"),
        "Año <2025>|Peña & \"Cía\", <b>{\\}|-1,234,567.50|3\n");

    const std::string document = contentsOf(exported("WORD", "lista"));
    EXPECT_THAT(document, HasSubstr(R"(Pe\u241?a & "C\u237?a", <b>\u123?\u92?\u125?\cell)"));
    EXPECT_EQ(std::ranges::count(document, '{'), std::ranges::count(document, '}'));
}

TEST_P(Exports, PrtIsThePreview)
{
    user.choose("?FORMATO", "PRT");
    EXPECT_FALSE(user.enabled("?ARCHIVO"));
    user.press("?OK");
    EXPECT_EQ(user.caption(), "Vista Previa - Año <2025>");

    writePdf(printedPages(table, "Añil"), user.path("lista.pdf"));
    EXPECT_THAT(textOfPdf(user.path("lista.pdf")),
        HasSubstr("000012 Peña & \"Cía\", <b>{\\} -1,234,567.50 05.03.2025"));
}

TEST_P(Exports, AFileIsNotReplacedUnaskedAndOneThatCannotBeWrittenIsReported)
{
    const std::string file = exported("ASCII", "lista.txt");
    exported("XML", "lista.txt");
    EXPECT_THAT(user.answer("No"), HasSubstr("ya existe"));
    EXPECT_THAT(contentsOf(file), Not(HasSubstr("<tabla")));
    user.press("?OK");
    user.answer("Yes");
    EXPECT_THAT(contentsOf(file), HasSubstr("<tabla"));

    for (const char* format : {"HTML", "EXCEL", "WORD", "ASCII", "XML"}) {
        exported(format, "missing/lista");
        EXPECT_THAT(user.answer(), AllOf(HasSubstr("No se pudo escribir"), HasSubstr("missing/lista")))
            << format;
    }
    EXPECT_EQ(user.text("?LOC:ESTADO"), "");
}

} // namespace
} // namespace vorn
