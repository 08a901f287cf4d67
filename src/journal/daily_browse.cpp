/*
 * Builds the reading side of the daily voucher window: a list of vouchers, the lines of the
 * current one, and the searches and exports over them. A search just stores a condition;
 * searches() joins those of query_ and documentSearch_ when the voucher list is read again. The
 * balance status has two sources: header totals while rows are being read, and summed lines for
 * the voucher that is current once the lists have settled. Those sums are kept per voucher, so
 * code that changes lines has to call refreshCurrentVoucher().
 */
#include "journal/daily_browse.h"

#include "journal/procedures.h"
#include "platform/runtime/text.h"
#include "suite/export_window.h"
#include "suite/sql_text.h"
#include "suite/voucher_totals.h"

#include <algorithm>

namespace vorn {
namespace {

constexpr Colour yellow = 0xFFFF00;
constexpr Colour black = 0x000000;

// An export has no window around it to say which year and month these are.
std::string exportTitle(const std::string& header)
{
    // Just these two headers are lengthened: "Mes" becomes "Mes Contable", while "Documento" stays
    // as it is.
    return header == "Año" || header == "Mes" ? header + " Contable" : header;
}

} // namespace

// Both daily browses keep their saved queries under the journal's name.
DailyBrowse::DailyBrowse(Context& context, std::string identity)
    : VoucherBrowse(context, std::move(identity), Period::own),
      query_(context, "Vorn1:BrwMCP", voucherColumns())
{
    // The lists and MCP belong to the base and exist by now. That is also why voucherColumns()
    // could be called above to build query_: it touches no member of this class that is still to
    // be built.
    vouchers_.loadWholeFile();
    vouchers_.filterBy([this] { return searches(); });
    vouchers_.onRow([this] { showHeaderStatus(); });
    lines_.loadWholeFile();
}

Control DailyBrowse::layout()
{
    // Passes the buttons that change data through a virtual method. Here they come back unchanged;
    // a derived browse can restrict them without repeating the layout.
    const auto restrict = [this](Control button) { return restrictUpdate(std::move(button)); };
    const auto query = [this] {
        // A query that is abandoned leaves the list alone. An accepted one marks it stale, so that
        // it is read again with the new conditions.
        if (query_.ask())
            vouchers_.markStale();
    };
    const auto exportVouchers = [this] { exportList(vouchers_, "Movimiento Contable"); };
    const auto exportLines = [this] { exportList(lines_, "Detalle Movimiento Contable"); };
    return window("Movimientos Diarios",
        row(column(
                periodRow([this] { choosePeriod(); }),
                row(display(LOC.DESCUADRE, "", "@s22").prominent(),
                    display(LOC.VR_DESCUADRE, "", "@n18.2b").prominent())),
            voucherSheet({"Por &Comprobante", "Por &Lote", "Por &Fecha", "Comprobante:"},
                row(dropList(LOC.TP_DOCTO, "Buscar Por :",
                        {{"1- Documento", "1"}, {"2 - Referencia1", "2"}, {"3 - Referencia2", "3"}}),
                    entry(LOC.DOCUMENTO, "Documento :").onAccept([this] { searchDocument(); }))).stretch(1)),
        vouchers_.list("?BROWSE:1", voucherColumns()).stretch(4),
        row(lineSheet("Cuenta:"),
            column(
                row(display(CBT.DESCRIPCION, "", "@s45"), display(MCP.DETALLE, "", "@s60"), spacer(),
                    display(MCP.NROASIENTOS, "Asientos :", "@n-6")),
                buttons(
                    voucherButtons(restrict),
                    numberButton(),
                    printButtons(),
                    button("?Query", "&Buscar", query).icon("QkQBE.ico"),
                    button("?Button11", "&Refrescar Datos", [this] { showWholePeriod(); }),
                    button("?EvoExportar", "E&xportar", exportVouchers))).stretch(1)),
        lines_.list("?LIST", lineColumns()).stretch(3),
        row(display(MCH.COMPROBANTE, "", "@s10"), display(MCH.DOCUMENTO, "", "@s10"),
            display(LOC.NOMCUENTA, "", "@s45"), spacer(), display(CUE.INDREFEREN, "Referencias :", "@n1b"),
            display(CUE.INDRETENCION, "Retención :", "@n1b"), display(CUE.CPTORETEN)),
        buttons(
            lineButtons(restrict),
            button("?EvoExportar:2", "E&xportar", exportLines),
            closeButton(),
            helpButton()));
}

// Stays visible but disabled in a browse that only reads; a derived one can put a working button
// in its place.
Control DailyBrowse::numberButton()
{
    return button("?Button13", "Actualizar Documento").disabled();
}

std::vector<BrowseColumn> DailyBrowse::voucherColumns()
{
    // Judged on the row in the MCP buffer at the time of the call: a blank DOCUMENTO gets the
    // default style, a filled one black on yellow.
    const auto yellowOnceNumbered = [this] {
        return MCP.DOCUMENTO.blank() ? CellStyle{} : CellStyle{black, yellow, black, yellow};
    };
    return {
        {"Comprobante", MCP.COMPROBANTE, "@s10"},
        {"Documento", MCP.DOCUMENTO, "@s10", "", yellowOnceNumbered},
        {"Ref1", MCP.REFERENCIA1, "@s12"},
        {"Ref2", MCP.REFERENCIA2, "@s12"},
        {"Total Debito", MCP.TOTALDEBITO, "@n-21.2"},
        {"Total Credito", MCP.TOTALCREDITO, "@n-21.2"},
        {"Fecha Contable", MCP.FECHACTABLE, "@d6."},
        {"Consecutivo", MCP.MCPCNS, "@s40"},
        {"Es de Convenio", MCP.IND_CONVENIO, "@s1", "Del convenio"},
        {"Convenio", MCP.CONVENIO, "@s20", "Del convenio"},
        {"Concepto", MCP.CPTCONVENIO, "@s30", "Del convenio"},
        {"Nro Asientos", MCP.NROASIENTOS, "@n13"},
        {"Año", MCP.ANO, "@s4"},
        {"Mes", MCP.MES, "@s2"},
    };
}

std::vector<BrowseColumn> DailyBrowse::lineColumns()
{
    return {
        {"Cuenta", MCH.CUENTA, "@s16"},
        {"Nombre", CUE.NOMCUENTA, "@s60"},
        {"Valor", MCH.VALOR, "@n-15.2"},
        {"Tipo", MCH.TIPO, "@s2"},
        {"Tercero", MCH.IDTERCERO, "@s20"},
        {"CCosto", MCH.CCOSTO, "@s20"},
        {"Ubicación", MCH.UBICACION, "@s10"},
        {"Sucursal", MCH.SUCURSAL, "@s4"},
        {"Area", MCH.AREA, "@s10"},
        {"Departamento", MCH.DPTO, "@s10"},
        {"Grupo", MCH.GRUPO, "@s10"},
        {"SubGrupo", MCH.SUBGRUPO, "@s10"},
        {"Producto", MCH.PRODUCTO, "@s10"},
        {"Seccion", MCH.SECCION, "@s4"},
        {"Proyecto", MCH.PROYECTO, "@s20"},
        {"Cheque", MCH.N_CHEQUE, "@s15"},
        {"Comprobante", MCH.COMPROBANTE, "@s20"},
        {"Documento", MCH.DOCUMENTO, "@s20"},
        {"Ref 1", MCH.REFERENCIA1, "@s20"},
        {"Ref 2", MCH.REFERENCIA2, "@s20"},
    };
}

bool DailyBrowse::prepare()
{
    period_.clear();
    // Must be one of the values of the drop list in layout(); "1" makes searchDocument() look for
    // a document number.
    LOC.TP_DOCTO = "1";
    return true;
}

void DailyBrowse::refreshCurrentVoucher()
{
    vouchers_.refreshCurrent();
    // The voucher's number is the same after its lines change, so a comparison alone would keep
    // the old sums. Without a value here the next showBalanceStatus() sums again.
    statusOf_.reset();
}

// Of every row as it is read, for the rows of a list have no lines of their own.
void DailyBrowse::showHeaderStatus()
{
    showStatus({MCP.TOTALDEBITO.amount(), MCP.TOTALCREDITO.amount()});
}

// The current voucher's, judged on its lines as the numbering judges them: totals in whole units may hide
// the cents by which the lines miss. They are read again when another voucher comes to be the current one,
// or its lines have changed.
void DailyBrowse::showBalanceStatus(bool force)
{
    // Without a current voucher, as in an empty list, there are no lines to sum, and showStatus()
    // leaves the text empty.
    if (MCP.MCPCNS.blank())
        return showHeaderStatus();
    // Example: header totals of 100 and 100 look balanced, while lines of 100.40 and 100.10 miss
    // by 0.30. An unset statusOf_ differs from any text, so the first voucher is summed without
    // force.
    if (force || statusOf_ != MCP.MCPCNS.text())
        linesOfCurrent_ = sumOfLines(db, GLO.CIAUSR, MCP.MCPCNS);
    statusOf_ = MCP.MCPCNS.text();
    // Needed even when the sums were kept: reading the rows has run showHeaderStatus(), which
    // wrote header figures into the same two fields.
    showStatus(linesOfCurrent_);
}

void DailyBrowse::showStatus(const Movement& sums)
{
    const bool balanced = sameToTheCent(sums.debits, sums.credits);
    LOC.DESCUADRE = MCP.MCPCNS.blank() ? "" : balanced ? "Movimiento Cuadrado" : "Movimiento Descuadrado";
    // A balanced voucher gets a zero amount, which the "b" in the field's picture shows as blank.
    LOC.VR_DESCUADRE = balanced ? Amount() : sums.net();
}

// Focus moves to the list just when a period was chosen. The closing date and the list are read
// again either way, without the earlier searches, which could hide vouchers of the new period.
void DailyBrowse::choosePeriod()
{
    if (period_.choose())
        select(control("?BROWSE:1"));
    period_.readClosingDate("Atencion");
    showWholePeriod();
}

void DailyBrowse::showWholePeriod()
{
    dropSearches();
    reset(true);
}

void DailyBrowse::dropSearches()
{
    // Clears both conditions but reads nothing; the caller has to reset the lists for it to show.
    documentSearch_.clear();
    query_.clear();
}

// A number is looked for as it is given, in six digits; one with its prefix, as it is typed.
void DailyBrowse::searchDocument()
{
    // References match on a part of their text, document numbers on the whole. Typing 123 looks
    // for 000123, and the entry shows it so; AB123 contains letters and is left alone. An empty
    // entry passes the test for digits as well.
    if (LOC.TP_DOCTO == "2" || LOC.TP_DOCTO == "3") {
        documentSearch_ = sqlContains(LOC.TP_DOCTO == "2" ? "REFERENCIA1" : "REFERENCIA2", LOC.DOCUMENTO);
    } else {
        const std::string typed(trim(LOC.DOCUMENTO));
        if (typed.find_first_not_of("0123456789") == typed.npos)
            LOC.DOCUMENTO = Picture("@n06").format(typed);
        documentSearch_ = sql("DOCUMENTO = {}", LOC.DOCUMENTO);
    }
    reset(true);
}

// A voucher must meet the query and the document search together. With neither in force the text
// is empty and sets no limit.
std::string DailyBrowse::searches() const
{
    std::vector<std::string> conditions = query_.conditions();
    if (!documentSearch_.empty())
        conditions.push_back(documentSearch_);
    return join(conditions, " AND ");
}

void DailyBrowse::exportList(const BrowseClass& list, std::string title)
{
    // Brings the lists up to date first, since the rows are copied from what the list has loaded
    // and not read from the file anew. The export thus relies on loadWholeFile() in the
    // constructor.
    reset();
    ExportTable table{std::move(title)};
    for (const ListColumn& column : list.state().columns)
        table.columns.push_back({exportTitle(column.header), column.picture});
    for (const auto& row : *list.state().rows)
        table.rows.push_back(row->cells);
    // The identity goes along without its colon: Vorn1:BrwMCPxxxx becomes Vorn1_BrwMCPxxxx.
    WINEXPEXCEL(context, table, replaceAll(identity(), ":", "_"));
}

Response BrwMCPxxxx(Context& context)
{
    return DailyBrowse(context, "Vorn1:BrwMCPxxxx").run();
}

} // namespace vorn
