// RptContable: runs the inventory posting and prints the lines that each document gave.
#include "autovouchers/inventory_run.h"
#include "autovouchers/procedures.h"
#include "conventions/run_log.h"
#include "dictionary/accounts.h"
#include "dictionary/inventory.h"
#include "suite/movements.h"
#include "suite/report_output.h"

namespace vorn {
namespace {

// All the work happens in one takeRecord call: the posting runs to its end, then what it returned
// is printed. The bands hold cells made from LOC and CUE, so a method fills those buffers first
// and prints afterwards.
class InventoryReport : public ReportManager {
public:
    explicit InventoryReport(Context& context, std::string replaced = {})
        : ReportManager(context,
              {"Vorn1:RptContable", "#REPORT,AT(344,1469,7823,8729),PAPER(PAPER:LETTER)#DETAIL,AT(,,,302)",
                  "Generando Reporte ....", "Cancelar"}),
          replaced_(std::move(replaced))
    {
    }

private:
    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        VORN_TEXT(DOCUMENTO, 20);
        VORN_TEXT(CBTE, 41);
        VORN_TEXT(TRANSACCION, 60);
        VORN_TEXT(CUENTA, 30);
        VORN_TEXT(TIPO, 2);
        VORN_REAL(VALOR);
        VORN_REAL(DEBITOS);
        VORN_REAL(CREDITOS);
        VORN_REAL(DEBITOS_G);
        VORN_REAL(CREDITOS_G);
    };

    // InventoryRun picks its posting mode by the same comparison, so the two must change together.
    bool writesBooks() const override { return GLO.TP_CONT == "C"; }

    ReportHeader header() override
    {
        return {.title = GLO.TP_CONT == "C" ? "Contabilización de Inventarios"
                                            : "PreContabilización de Inventarios",
            .headings =
                document_.headings().line({Cell("Articulo").width(52), Cell("Cantidad").width(12).right(),
                    Cell("Costo Unitario").width(18).right(), Cell("Costo Total").width(18).right()}),
            .particulars = Band{Cell(GLO.NIT, "@s20")}.line(userAndPeriod(GLO.ANO1, GLO.MES1)),
            .page = pageCountText};
    }

    void takeRecord() override
    {
        // Comes before any printing, because the run leaves in GLO.NRODOCTO the number that
        // printDocument puts on each document.
        const PostedInventory posted = postInventory(*this, replaced_);
        showRunLog(context);

        Movement total;
        for (const PostedDocument& document : posted.documents)
            total += printDocument(document);
        printTotals(total, LOC.DEBITOS_G, LOC.CREDITOS_G, grandTotals_);
        writeSummary(posted);
    }

    Movement printDocument(const PostedDocument& document)
    {
        LOC.DOCUMENTO = document.number;
        // One voucher covers the whole run, so this text is the same for each document; type CI
        // and number 12 give "CI-12".
        LOC.CBTE = fmt::format("{}-{}", GLO.COMPROBANTE, GLO.NRODOCTO);
        LOC.TRANSACCION = document.transaction;
        print(document_);

        Movement total;
        for (const auto& [account, side, value] : document.lines) {
            LOC.CUENTA = account;
            LOC.TIPO = side;
            LOC.VALOR = value;
            // Brings in the account's name, which line_ prints from CUE and writeSummary reads
            // again for the last line.
            CUE.fetchByKey(CUE.CUELLAVE, {GLO.CIAUSR, account});
            print(line_);
            total.add(side, value);
        }
        printTotals(total, LOC.DEBITOS, LOC.CREDITOS, totals_);
        return total;
    }

    void printTotals(const Movement& total, RealField& debits, RealField& credits, const Band& band)
    {
        // Set before the test, so that a document without amounts leaves zeros here and not the
        // totals of the one before, which writeSummary would otherwise write.
        debits = total.debits;
        credits = total.credits;
        if (total != Movement())
            print(band);
    }

    // The text file's one line, as its readers know it: what was printed last, a number in the place of each
    // label, and no grand totals.
    void writeSummary(const PostedInventory& posted)
    {
        // With no document there is no posted movement to describe, so the article and the account
        // name stay empty instead of showing what the buffers hold from a refused movement.
        const bool any = !posted.documents.empty();
        writeLine({LOC.DOCUMENTO, LOC.CBTE, LOC.TRANSACCION, any ? MVM.ARTICULO.text() : "", posted.unitCost,
            posted.quantity * posted.unitCost, posted.quantity, LOC.CUENTA, LOC.VALOR, LOC.TIPO,
            any ? CUE.NOMCUENTA.text() : "", "38", LOC.DEBITOS, "40", LOC.CREDITOS, "42", 0.0, 0.0});
    }

    const std::string replaced_;
    File<CUERecord>& CUE = useTable();
    File<MVMRecord>& MVM = useTable();
    Locals LOC;

    // The bands stand after CUE and LOC because members are initialised in the order of
    // declaration and the cells are built from those two.
    const Band document_ = Band{Cell(LOC.DOCUMENTO, "@s20").heading("Documento"),
        Cell(LOC.CBTE, "@s41").width(19).heading("Cbte  Docto"),
        Cell(LOC.TRANSACCION, "@s61").heading("Transacción")}
                               .asGroupHeader();
    const Band line_{Cell(LOC.CUENTA, "@s20"), Cell(CUE.NOMCUENTA, "@s60").width(58),
        Cell(LOC.TIPO, "@s2").width(4), Cell(LOC.VALOR, "@n18.2")};
    const Band totals_ = Band{Cell("Total Debito :").width(46).right(), Cell(LOC.DEBITOS, "@n18.2"),
        Cell("Total Credito :").width(18).right(), Cell(LOC.CREDITOS, "@n18.2")}
                             .asTotals();
    // The gap of 18 takes the place of the credit label in totals_, so the general credits fall
    // under the documents' credits.
    const Band grandTotals_ = Band{Cell("Total General ...").width(46).right(), Cell(LOC.DEBITOS_G, "@n18.2"),
        Cell::gap(18), Cell(LOC.CREDITOS_G, "@n18.2")}
                                  .asTotals()
                                  .after(1);
};

} // namespace

Response RptContable(Context& context)
{
    return InventoryReport(context).run();
}

Response tryPostingAgain(Context& context, const std::string& MCPCNS)
{
    // Only a trial acts on the voucher named here; a real run posts without looking at it.
    return InventoryReport(context, MCPCNS).run();
}

} // namespace vorn
