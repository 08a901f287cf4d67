#include "drive/driver.h"
#include "platform/runtime/metafile.h"
#include "platform/runtime/output_file.h"
#include "platform/runtime/page_devices.h"
#include "platform/runtime/record.h"
#include "platform/runtime/report.h"
#include "suite/report_output.h"
#include "support/files.h"

#include <QFontMetricsF>
#include <QImage>
#include <gmock/gmock.h>

namespace vorn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

struct LineRecord : Record {
    VORN_RECORD(LineRecord, "LIN");
    VORN_INTEGER(VOUCHER);
    VORN_TEXT(NAME, 200);
    VORN_REAL(AMOUNT);
};

class Pages : public testing::Test {
protected:
    Pages()
    {
        needQtApplication();
        QImage logo(90, 60, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        logo.save(QString::fromStdString(setup.logo));
    }

    // Seven lines to a voucher.
    Document print(int lines, std::string_view name = "Caja", double amount = 10)
    {
        Report report(setup);
        for (int line = 0; line < lines; ++line) {
            LIN.VOUCHER = line / 7 + 1;
            LIN.NAME = fmt::format("{} {}", name, line);
            LIN.AMOUNT = amount;
            report.print(detail);
        }
        report.print(Band{Cell("Total :").width(80).right(), Cell([=] { return lines * amount; }, "@n8.2")}
                         .asTotals());
        return report.finish();
    }

    static std::vector<std::string> texts(const Page& page)
    {
        std::vector<std::string> texts;
        for (const Mark& mark : page.marks()) {
            if (mark.isText())
                texts.emplace_back(page.text(mark));
        }
        return texts;
    }

    ScratchFolder folder;
    LineRecord LIN;
    const Band detail = Band{Cell(LIN.NAME, "@s30").heading("Descripción"), Cell::gap(50),
        Cell(LIN.AMOUNT, "@n8.2").heading("Valor")}
                            .groupedBy(LIN.VOUCHER, {Cell(LIN.VOUCHER, "@s10").prompt("Documento :")});
    PageSetup setup{
        .letterhead = {Cell("Compañía Añil").large(), Cell::pageNumber("Hoja"), Cell(pageCountText)},
        .headings = detail.headings(),
        .footer = {"Pie"},
        .logo = folder / "logo.png"};
};

TEST_F(Pages, EveryLineIsPrintedOnceUnderItsGroupAndEveryPageHasItsHeader)
{
    const Document document = print(700);

    int number = 0, lines = 0, groups = 0;
    for (const Page& page : document.pages) {
        const auto printed = texts(page);
        EXPECT_THAT(
            printed, AllOf(Contains(fmt::format("Hoja {}", ++number)), Contains("Valor"), Contains("Pie")));
        EXPECT_FALSE(printed.end()[-2].starts_with("Documento")) << "a group's header ends page " << number;
        for (const std::string& text : printed) {
            if (text.starts_with("Documento")) {
                EXPECT_EQ(lines, 7 * groups);
                EXPECT_EQ(text, fmt::format("Documento : {}", ++groups));
            } else if (text.starts_with("Caja")) {
                EXPECT_EQ(text, fmt::format("Caja {}", lines++));
            }
        }
    }
    EXPECT_GT(number, 10);
    EXPECT_EQ(lines, 700);
    EXPECT_EQ(groups, 100);
}

TEST_F(Pages, NoTextIsCutOverlapsAnotherOrLeavesThePaper)
{
    const std::string name =
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW depreciación acumulada de maquinaria y equipo";
    for (const auto& [family, points, landscape] :
        {std::tuple("Arial", 9, false), {"Courier New", 16, false}, {"Times New Roman", 5, true}}) {
        setup.typeface.family = family;
        setup.points = points;
        setup.landscape = landscape;
        const Document document = print(40, name, -987654321098.76);
        const Page& page = document.pages.front();
        EXPECT_EQ(document.width > document.height, landscape);
        EXPECT_THAT(texts(page), Contains("-987,654,321,098.76"));
        EXPECT_THAT(fmt::format("{}", fmt::join(texts(page), " ")), HasSubstr(name));

        std::vector<QRectF> taken;
        for (const Mark& mark : page.marks()) {
            QRectF box(mark.x, mark.y, mark.width, mark.height);
            if (mark.isText()) {
                const QFontMetricsF font(
                    pageFont(document.typeface, mark.kind == Mark::Kind::boldText, mark.height));
                box = font.boundingRect(QString::fromStdString(std::string(page.text(mark))))
                          .translated(box.topLeft());
            } else if (mark.kind == Mark::Kind::shade) {
                continue;
            }
            EXPECT_TRUE(QRectF(400, 400, document.width - 800, document.height - 800).contains(box))
                << page.text(mark);
            EXPECT_TRUE(
                std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(box); }))
                << family << ": " << page.text(mark);
            taken.push_back(box);
        }
    }
}

TEST_F(Pages, OutsideReadersFindTheSamePagesInThePdfAndInTheMetafiles)
{
    Document document = print(60);
    ASSERT_EQ(document.pages.size(), 2u);
    CONTEOPAGINAS(document.pages[1], 2, 2);

    writePdf(document, folder / "r.pdf");
    EXPECT_THAT(textOfPdf(folder / "r.pdf"),
        AllOf(HasSubstr("Compañía Añil"), HasSubstr("Pagina 2 de 2"),
            HasSubstr("Caja 59 10.00\nTotal : 600.00")));
    EXPECT_THAT(outputOf("pdfinfo " + folder / "r.pdf"), HasSubstr("612 x 792 pts"));

    writeFile(folder / "r.wmf", metafile(document, document.pages[1]));
    EXPECT_THAT(outputOf("wmf2svg --inline " + folder / "r.wmf"),
        AllOf(HasSubstr("Pagina 2 de 2"), HasSubstr("Caja 59"), HasSubstr("600.00"), HasSubstr("<image")));

    EXPECT_THROW(writePdf(document, folder / "missing/r.pdf"), OutputError);
}

} // namespace
} // namespace vorn
