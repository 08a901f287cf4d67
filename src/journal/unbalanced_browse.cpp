// The vouchers of a period that do not balance, listed to be corrected.
#include "conventions/carriers.h"
#include "journal/procedures.h"
#include "journal/voucher_browse.h"
#include "suite/saving.h"

namespace vorn {
namespace {

std::string differInCents(std::string_view debits, std::string_view credits)
{
    return fmt::format("ROUND({} * 100) <> ROUND({} * 100)", debits, credits);
}

class UnbalancedBrowse : public VoucherBrowse {
public:
    explicit UnbalancedBrowse(Context& context) : VoucherBrowse(context, "Vorn1:BrwMCPdesc", Period::working)
    {
        vouchers_.onUpdate([this](Request request) { return updateHeader(request); });
        lines_.onUpdate([this](Request request) { return updateLine(request); });
    }

private:
    Control layout() override
    {
        const std::vector<BrowseColumn> voucherColumns{
            {"Comprobante", MCP.COMPROBANTE, "@s20"},
            {"Documento", MCP.DOCUMENTO, "@s20"},
            {"Total Debito", MCP.TOTALDEBITO, "@n-21.2"},
            {"Total Credito", MCP.TOTALCREDITO, "@n-21.2"},
            {"Lote", MCP.LOTE, "@s20"},
            {"Fecha Contable", MCP.FECHACTABLE, "@d6."},
            {"Consecutivo", MCP.MCPCNS, "@s16"},
            {"Nro Asientos", MCP.NROASIENTOS, "@n13"},
        };
        const std::vector<BrowseColumn> lineColumns{
            {"Cuenta", MCH.CUENTA, "@s16"},
            {"Tercero", MCH.IDTERCERO, "@s20"},
            {"Valor", MCH.VALOR, "@n-21.2"},
            {"Tipo", MCH.TIPO, "@s2"},
            {"Centro Costo", MCH.CCOSTO, "@s20"},
            {"Producto", MCH.PRODUCTO, "@s20"},
            {"Ubicación", MCH.UBICACION, "@s20"},
            {"Nro Asiento", MCH.NROASIENTO, "@s16"},
        };
        const auto onlyChange = [](Control button) {
            const bool changes = button->role == Role::change;
            return std::move(button).visibleWhen([changes] { return changes; });
        };
        return window("Movimientos Diarios con Descuadre",
            row(column(periodRow([this] { choosePeriod(); }), display(LOC.DSC)),
                voucherSheet({"Por Comprobante", "Por Lote", "Por Fecha", "&Comprobante:"},
                    row(entry(LOC.DOCUMENTO, "Documento :"),
                        button("?Button10", "&Buscar", [this] { listDocuments(LOC.DOCUMENTO); }))).stretch(1)),
            vouchers_.list("?BROWSE:1", voucherColumns),
            row(lineSheet("&Cuenta:"), spacer(), voucherButtons(onlyChange),
                button("?Button11", "&Refrescar Datos", [this] { listDocuments(""); })),
            lines_.list("?LIST", lineColumns),
            row(display(LOC.NOMCUENTA, "", "@s45"), spacer(),
                lineButtons(std::identity()), closeButton(), helpButton()));
    }

    bool prepare() override
    {
        period_.clear();
        return true;
    }

    void choosePeriod()
    {
        const bool chosen = period_.choose();
        period_.readClosingDate();
        if (!chosen)
            return;
        if (!rights().viewOnly())
            storeUnequalSums();
        listDocuments("");
        select(control("?BROWSE:1"));
    }

    // A voucher whose lines do not balance is listed whatever its header said.
    void storeUnequalSums()
    {
        LOC.DSC = "Buscando Documentos...";
        redraw();
        const std::string sums = fmt::format("SELECT MCPCNS, {} AS DEBITOS, {} AS CREDITOS FROM MCH",
                                     db.exactSum("CASE WHEN TIPO = 'DB' THEN VALOR ELSE 0 END"),
                                     db.exactSum("CASE WHEN TIPO = 'DB' THEN 0 ELSE VALOR END")) +
            sql(" WHERE COMPANIA = {} AND ANO = {} AND MES = {} GROUP BY MCPCNS", GLO.CIAUSR, GLO.ANO,
                GLO.MES);
        const std::string statement =
            fmt::format("UPDATE MCP SET TOTALDEBITO = DEBITOS, TOTALCREDITO = CREDITOS FROM ({}) AS SUMAS"
                        " WHERE MCP.COMPANIA = {} AND MCP.MCPCNS = SUMAS.MCPCNS AND {}",
                sums, FNSQLFMT(GLO.CIAUSR), differInCents("DEBITOS", "CREDITOS"));
        try {
            Transaction transaction = beginSave(db, GLO.CIAUSR);
            WDUM(context).send(statement);
            transaction.commit();
        } catch (const SqlError& error) {
            context.screen.copyToClipboard(statement);
            message(fmt::format("{} {}", error.what(), statement));
        }
        LOC.DSC.clear();
    }

    void listDocuments(std::string_view beginning)
    {
        vouchers_.setFilter(
            differInCents("TOTALDEBITO", "TOTALCREDITO") + " AND " + sqlBeginsWith("DOCUMENTO", beginning));
        reset(true);
    }

    Response updateLine(Request request)
    {
        const Response response =
            dispatch([this](Context&) { return FrmMCH(context, MCHRecord()); }, request);
        if (response == Response::completed)
            vouchers_.refreshCurrent();
        return response;
    }
};

} // namespace

Response BrwMCPdesc(Context& context)
{
    return UnbalancedBrowse(context).run();
}

} // namespace vorn
