// The reduced line form, and the list from which the host picks a voucher for it.
#include "conventions/parameters.h"
#include "journal/line_form.h"
#include "journal/procedures.h"
#include "suite/period_guard.h"
#include "suite/pick_list.h"
#include "suite/selection_lists.h"

namespace vorn {
namespace {

// Arranges the shared pieces of LineForm in two tabs, the second shown while the account carries
// dimensions. Checking, preparing and saving stay with LineForm; what differs is the layout and
// where a new line's first values come from.
class ReducedLineForm : public LineForm {
public:
    // No rounding setting is passed on, so LineForm reads the parameter itself in prepare.
    explicit ReducedLineForm(Context& context)
        : LineForm(context, "Vorn1:FrmMCH_Copy",
              {"&Centro Costo :", "Departamento :", "@s35", PABU1::SLCPRO, true})
    {
    }

private:
    Control layout() override
    {
        return window("Movimientos",
            sheet("?CURRENTTAB",
                tab("General",
                    row(display(MCP.COMPROBANTE, "Comprobante :"), display(MCP.DOCUMENTO, "Documento :")),
                    entry(MCH.NROASIENTO, "Nro &Asiento :", "@s20").tip("Número del Asiento").disabled(),
                    accountAndName(),
                    detailEntry(),
                    sideList("&Tipo :"),
                    withholding_.baseEntry("Valor &Base :"),
                    amountEntry("@n21.2"),
                    referenceEntries(),
                    withholding_.conceptEntry().beside(display(RET.NOMCONCEPTO)),
                    withholding_.rateEntry("&Porcentaje :").beside(display(RET.MINIMO, "", "@n15.4b")))
                    .named("?TAB:1"),
                tab("Referencias", dimensions_.entries())
                    .named("?TAB2").visibleWhen([this] { return dimensions_.accountCarriesAny(); })),
            closingButtons());
    }

    void primeFields() override
    {
        // The last line is the one with the highest NROASIENTO. It must be read before
        // LineForm::primeFields, which then copies the voucher's header over it, gives it a new
        // NROASIENTO and blanks its references and origin; read afterwards, it would overwrite all
        // that. Account, side, amount and detail remain as copied.
        MCH.select(
            "WHERE COMPANIA = ? AND MCPCNS = ? ORDER BY NROASIENTO DESC LIMIT 1", {MCP.COMPANIA, MCP.MCPCNS});
        MCH.nextRow();
        LineForm::primeFields();
    }

    // Lets the layout show the name and minimum of the concept that withholding_ fetches.
    File<RETRecord>& RET = useTable();
};

} // namespace

Response FrmMCH_Copy(Context& context)
{
    return ReducedLineForm(context).run();
}

Response pickVoucherToEdit(Context& context)
{
    auto& MCP = context.file<MCPRecord>();

    // Year and month are joined without a blank in the searched text, so 2024 and 03 are found as
    // 202403. The months are compared as two-character text: '03' passes the filter, while '13' is
    // left out unless the parameter admits it.
    return pick(context, "pickVoucherToEdit",
        {.caption = "Comprobante al que se adiciona el movimiento",
            .file = MCP,
            .key = MCP.MCPLLAVE1,
            .columns = {{"Año", MCP.ANO, "@s4"}, {"Mes", MCP.MES, "@s2"},
                {"Comprobante", MCP.COMPROBANTE, "@s10"}, {"Documento", MCP.DOCUMENTO, "@s10"},
                {"Detalle", MCP.DETALLE, "@s60"}, {"Total Debito", MCP.TOTALDEBITO, "@n-21.2"},
                {"Total Credito", MCP.TOTALCREDITO, "@n-21.2"}},
            .searched = "ANO || MES || ' ' || COMPROBANTE || ' ' || DOCUMENTO || ' ' || DETALLE",
            .filter = periodsTakingWork(context.db, "MCP", context.GLO.CIAUSR) +
                (isOn(context, parameters::editarMes13) ? "" : " AND MES <= '12'")});
}

} // namespace vorn
