// RptInflacion: goes over the articles of a warehouse after an inflation adjustment. The ledger knows neither
// their stock nor any inconsistency of theirs, so only the text file names them.
#include "autovouchers/procedures.h"
#include "conventions/report.h"
#include "dictionary/inventory.h"

#include <utility>

namespace vorn {
namespace {

constexpr double unknownStock = 0;

// Two outputs come from one pass over the articles of the company and warehouse in GLO: the page
// gets the verdict band a single time, and the text file gets a line for each article taken.
class InflationReport : public ReportManager {
public:
    explicit InflationReport(Context& context)
        : ReportManager(context,
              {"Vorn1:RptInflacion",
                  "#REPORT,AT(344,1469,7875,8729),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,188)"})
    {
    }

private:
    ReportHeader header() override
    {
        return {.title = "Articulos Inconsistentes en Contabilizacion",
            .headings = verdict_.headings(),
            .particulars =
                Band{Cell(GLO.BODEGA, "@s2").prompt("Bodega :")}.line(userAndPeriod(GLO.ANO1, GLO.MES1)),
            .reference = "Vorn1:RptContable",
            .page = Cell::pageNumber("Pagina")};
    }

    ProcessClass process() override
    {
        ProcessClass articles(ART);
        articles.addRange({ART.COMPANIA, GLO.CIAUSR});
        articles.addRange({ART.BODEGA, GLO.BODEGA});
        return articles;
    }

    // The verdict is asked for at every article, but only the first one prints it.
    void takeRecord() override
    {
        printVerdictOnce();
        writeLine({ART.ARTICULO, ART.DESCRIPCION, ART.UND, unknownStock});
    }

    // Prints the verdict also when the report ends before an article was taken. After one, the
    // flag makes this do nothing.
    void takeEarlyEnd() override { printVerdictOnce(); }

    // The exchange sets the flag and answers its old value in one step, so a second call finds it
    // true and skips the printing.
    void printVerdictOnce()
    {
        if (!std::exchange(printed_, true))
            print(verdict_);
    }

    File<ARTRecord>& ART = useTable();
    // One band serves twice: header() takes its column headings from here, and its cells form the
    // verdict line, so headings and line share the same widths.
    const Band verdict_{Cell::gap(16).heading("Articulo"), Cell(" No hay inconsistencias").width(60),
        Cell::gap(8).heading("Unidad"), Cell([] { return unknownStock; }, "@n-12.2").heading("Existencia")};
    bool printed_ = false;
};

} // namespace

Response RptInflacion(Context& context)
{
    return InflationReport(context).run();
}

} // namespace vorn
