// The vouchers of a period that do not balance, listed to be corrected.
#include "conventions/carriers.h"
#include "conventions/parameters.h"
#include "journal/line_form.h"
#include "journal/procedures.h"
#include "journal/voucher_browse.h"
#include "platform/runtime/text.h"
#include "suite/saving.h"
#include "suite/voucher_totals.h"

#include <map>

namespace vorn {
namespace {

std::string differInCents(std::string_view debits, std::string_view credits)
{
    return fmt::format("ROUND({} * 100) <> ROUND({} * 100)", debits, credits);
}

// Whatever side is not "DB", trailing blanks aside, is a credit.
constexpr const char* debitLine = "RTRIM(TIPO) = 'DB'";

class UnbalancedBrowse : public VoucherBrowse {
public:
    explicit UnbalancedBrowse(Context& context) : VoucherBrowse(context, "Vorn1:BrwMCPdesc", Period::working)
    {
        vouchers_.onUpdate([this](Request request) { return updateHeader(request); });
        lines_.onUpdate([this](Request request) { return updateLine(request); });
        vouchers_.onRow([this] { showSums(); });
    }

private:
    Control layout() override
    {
        const std::vector<BrowseColumn> voucherColumns{
            {"Comprobante", MCP.COMPROBANTE, "@s20"},
            {"Documento", MCP.DOCUMENTO, "@s20"},
            {"Total Debito", SUMS.DEBITOS, "@n-21.2"},
            {"Total Credito", SUMS.CREDITOS, "@n-21.2"},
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
        const auto onlyChange = [this](Control button) {
            const bool changes = button->role == Role::change;
            return inClosingPeriodAsAllowed(std::move(button).visibleWhen([changes] { return changes; }));
        };
        const auto asAllowed = [this](Control button) { return inClosingPeriodAsAllowed(std::move(button)); };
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
                lineButtons(asAllowed), closeButton(), helpButton()));
    }

    // As in the journal: the closing period takes no change unless a parameter allows it.
    Control inClosingPeriodAsAllowed(Control button)
    {
        return std::move(button).visibleWhen([this] { return takesChanges(); });
    }

    bool takesChanges() const { return GLO.MES <= "12" || mayEditClosingPeriod_; }

    bool prepare() override
    {
        period_.clear();
        mayEditClosingPeriod_ = isOn(context, parameters::editarMes13);
        roundsToUnits_ = isOn(context, parameters::roundMCH);
        return true;
    }

    void choosePeriod()
    {
        const bool chosen = period_.choose();
        period_.readClosingDate();
        if (!chosen)
            return;
        workOutSums();
        listDocuments("");
        select(control("?BROWSE:1"));
    }

    // A voucher whose lines do not balance is listed whatever its header says. The header of each is put
    // right for a user who may change rows in the period; for another, the list shows the sums without
    // writing them.
    void workOutSums()
    {
        LOC.DSC = "Buscando Documentos...";
        redraw();
        unbalanced_.clear();
        const std::string statement =
            fmt::format("SELECT MCPCNS, {}, {}, COUNT(*) FROM MCH",
                db.exactSum(fmt::format("CASE WHEN {} THEN VALOR ELSE 0 END", debitLine)),
                db.exactSum(fmt::format("CASE WHEN {} THEN 0 ELSE VALOR END", debitLine))) +
            sql(" WHERE COMPANIA = {} AND ANO = {} AND MES = {} GROUP BY MCPCNS ORDER BY MCPCNS", GLO.CIAUSR,
                GLO.ANO, GLO.MES);
        try {
            for (const Row& sums : WQBS(context).rows(statement)) {
                const VoucherTotals voucher{
                    {Amount(sums[1].real()), Amount(sums[2].real())}, sums[3].integer()};
                if (!sameToTheCent(voucher.debits, voucher.credits))
                    unbalanced_.emplace(sums[0].text(), voucher);
            }
            if (mayChangeRows())
                storeUnbalancedSums();
        } catch (const SqlError& error) {
            context.screen.copyToClipboard(statement);
            message(fmt::format("{} {}", error.what(), statement));
        }
        LOC.DSC.clear();
    }

    // Nor in a period that takes no work, or in a closing period that takes no change, whose headers stay as
    // they are.
    bool mayChangeRows() const
    {
        return request() != Request::view && rights().mayChange() && takesWork() && takesChanges();
    }

    // After which the headers say what the lines do, as the journal totals them. Whole units may still hide
    // the cents by which the lines miss, so the list keeps showing the lines' own sums.
    void storeUnbalancedSums()
    {
        std::map<std::string, VoucherTotals> stored;
        for (const auto& [MCPCNS, voucher] : unbalanced_)
            stored.emplace(MCPCNS, voucher.asStored(roundsToUnits_));
        Transaction transaction = beginSave(db, GLO.CIAUSR);
        writeVoucherTotals(db, GLO.CIAUSR, stored);
        transaction.commit();
    }

    void listDocuments(std::string_view beginning)
    {
        beginning_ = beginning;
        std::string unbalanced = differInCents("TOTALDEBITO", "TOTALCREDITO");
        if (!unbalanced_.empty()) {
            std::vector<std::string> ids;
            for (const auto& entry : unbalanced_)
                ids.push_back(FNSQLFMT(entry.first));
            unbalanced = fmt::format("({} OR MCPCNS IN ({}))", unbalanced, join(ids, ", "));
        }
        vouchers_.setFilter(unbalanced + " AND " + sqlBeginsWith("DOCUMENTO", beginning));
        reset(true);
    }

    void showSums()
    {
        const auto found = unbalanced_.find(MCP.MCPCNS.text());
        SUMS.DEBITOS = found != unbalanced_.end() ? found->second.debits : MCP.TOTALDEBITO.amount();
        SUMS.CREDITOS = found != unbalanced_.end() ? found->second.credits : MCP.TOTALCREDITO.amount();
    }

    Response updateLine(Request request)
    {
        const Response response =
            dispatch([this](Context&) { return FrmMCH(context, MCHRecord(), roundsToUnits_); }, request);
        if (response == Response::completed && !recheck(MCP.MCPCNS))
            vouchers_.refreshCurrent();
        return response;
    }

    // A voucher whose lines now balance leaves the list; one that still does not shows its new sums. False
    // when the list was not read again.
    bool recheck(const std::string& MCPCNS)
    {
        const auto found = unbalanced_.find(MCPCNS);
        if (found == unbalanced_.end())
            return false;
        found->second = sumOfLines(db, GLO.CIAUSR, MCPCNS);
        if (!sameToTheCent(found->second.debits, found->second.credits))
            return false;
        unbalanced_.erase(found);
        listDocuments(std::string(beginning_));
        return true;
    }

    struct Shown : Record {
        VORN_RECORD(Shown, "LOC");
        VORN_REAL(DEBITOS);
        VORN_REAL(CREDITOS);
    };

    Shown SUMS;
    bool mayEditClosingPeriod_ = false;
    // "MCH:RoundMCH", read once for all the forms that the window opens.
    bool roundsToUnits_ = false;
    // By voucher, those that the lines leave out of balance, with the sums of their lines.
    std::map<std::string, VoucherTotals> unbalanced_;
    std::string beginning_; // of the numbers listed
};

} // namespace

Response BrwMCPdesc(Context& context)
{
    return UnbalancedBrowse(context).run();
}

} // namespace vorn
