// WinContInv: chooses which inventory movements are posted, and into which period.
#include "autovouchers/inventory_run.h"
#include "autovouchers/procedures.h"
#include "autovouchers/voucher_removal.h"
#include "autovouchers/warehouse.h"
#include "conventions/carriers.h"
#include "dictionary/inventory.h"
#include "suite/saving.h"
#include "suite/selection_lists.h"

namespace vorn {
namespace {

constexpr std::string_view automatic = "Automatico";

class InventoryPostingWindow : public Procedure {
public:
    explicit InventoryPostingWindow(Context& context) : Procedure(context, "Vorn1:WinContInv") {}

private:
    Control layout() override
    {
        return window("Contabilizacion de Inventarios ",
            sheet("?CURRENTTAB", tab("Parametros",
                row(display(GLO.BODEGA, "Bodega :"), display(GLO.FCIERRE, "Fecha Cierre :", "@d6.")),
                inventoryPeriod(*this, [this] { GLO.ANO1 = CAI.ANO; }),
                dropList(GLO.TP_CONT, "Tipo Contabilización :", {{"PreContabilización", "P"}, {"Contabilización", "C"}}),
                accountingPeriod(*this, period_, [this] { GLO.NRODOCTO = automatic; }),
                entry(GLO.F_I, "Fecha Contable :", "@d6.").calendarButton("?Button5"),
                postingType(*this),
                group("Del Documento",
                    dropList(GLO.TPCBT, "Generado :", {"Automatico", "Revisar", "Manual"}).disabled(),
                    entry(GLO.NRODOCTO, "Numero :").disabled()
                        .beside(button("?Button7", "...").visibleWhen([] { return false; }))))),
            progress(GLO.TREG),
            buttons(
                button("?OkButton", "Realizar Contabilizacion", [this] { post(); })
                    .enabledWhen([this] { return !GLO.ANOCNT.blank(); })
                    .writes([this] { return GLO.TP_CONT == "C" || !ownVoucher_.empty(); }),
                closeButton("Salir")));
    }

    bool prepare() override
    {
        GLO.TP_CONT = "P";
        GLO.TPCBT = automatic;
        GLO.TREG = 0;
        if (!startWithPostingType(*this))
            return false;
        if (!readClosingDate(context, GLO.ANO))
            message("Indique parametros Contables", {}, MessageIcon::exclamation);
        GLO.NRODOCTO = automatic;
        return true;
    }

    void kill() override
    {
        GLO.TP_CONT.clear();
        Procedure::kill();
    }

    void post()
    {
        if (!checkParameters())
            return;
        std::string earlierVoucher = ownVoucherShown();
        if (earlierVoucher.empty() && !hasMovements(""))
            earlierVoucher = voucherOfThePeriodsMovements();
        if (!hasMovements(earlierVoucher))
            return refuse("No existe Movimiento para " + (GLO.ANO1 + GLO.MES1), " Para Contabilizacion ");

        GLO.ANO = GLO.ANO_I;
        GLO.MES = GLO.MES_I;
        const bool trial = GLO.TP_CONT != "C";
        if (!earlierVoucher.empty()) {
            redraw(); // the question is about the voucher whose number the window now shows
            if (!confirmRemoval(*this))
                return refuse("Contabilizacion no Realizada ", "NO Borro Contabilizacion");
            // A trial takes it away only inside its own transaction, which it always rolls back.
            if (!trial)
                remove(earlierVoucher);
        }
        runReport(trial ? earlierVoucher : "");
    }

    // The id of the voucher that the window still names from its last run, or nothing. The number alone does
    // not tell: a pre-posting gives its number back, and a monthly type has the same one in other months.
    std::string ownVoucherShown()
    {
        return inventoryVoucher(GLO).fetch(context) && MCP.MCPCNS == ownVoucher_ ? ownVoucher_ : "";
    }

    // With nothing left waiting, what the window has forgotten, by a new accounting period or by closing:
    // the voucher of this type in this accounting period that holds the inventory period's movements. The
    // window then names it, as if it had posted it.
    std::string voucherOfThePeriodsMovements()
    {
        const std::string ofThePeriod =
            sql("COMPANIA = {} AND ANO = {} AND MES = {}", GLO.CIAUSR, GLO.ANO_I, GLO.MES_I);
        const std::string ofTheType = sql("COMPROBANTE = {} AND LOTE = 'INVENTARIOS'", GLO.COMPROBANTE);
        const std::string statement = fmt::format(
            "SELECT MCPCNS FROM MCP WHERE {} AND {} AND MCPCNS IN (SELECT MCPCNS FROM MVM WHERE {}) "
            "ORDER BY MCPCNS",
            ofThePeriod, ofTheType, movementsOfThePeriod(context));
        const std::string found = WDUM(context).scalar(statement).text();
        if (found.empty() || !MCP.fetchByKey(MCP.MCPLLAVE, {GLO.CIAUSR, found}))
            return "";
        GLO.NRODOCTO = MCP.DOCUMENTO;
        ownVoucher_ = found;
        return found;
    }

    bool checkParameters()
    {
        CPC.fetchByKey(CPC.CPCLLAVE, {GLO.CIAUSR, GLO.ANO_I, GLO.MES_I});
        const Date date = GLO.F_I;
        const LedgerPeriod period{GLO.CIAUSR, GLO.ANO_I, GLO.MES_I};
        if (const auto refusal = refusalOf(periodBar(db, period), period))
            refuse(refusal->text, refusal->caption);
        else if (date < CPC.FECHAINI.date() || date > CPC.FECHAFIN.date())
            refuse("Fecha no Esta en Periodo ", " Verifique");
        else if (anyBlank({GLO.NRODOCTO, GLO.COMPROBANTE, GLO.ANO1, GLO.MES1, GLO.ANO_I, GLO.MES_I, GLO.F_I}))
            refuseBlankFields(*this, GLO.ANO1);
        else
            return true;
        return false;
    }

    // Those of the earlier voucher count, since removing it lets them wait again.
    bool hasMovements(const std::string& earlierVoucher) const
    {
        const std::string count =
            fmt::format("SELECT COUNT(*) FROM MVM WHERE {} AND ({} OR MCPCNS <> '' AND MCPCNS = {})",
                movementsOfThePeriod(context), waitingMovements, FNSQLFMT(earlierVoucher));
        return WDUM(context).scalar(count).integer() > 0;
    }

    void remove(const std::string& MCPCNS)
    {
        Transaction transaction = beginSave(db, GLO.CIAUSR);
        removePosting(*this, MCPCNS);
        transaction.commit();
    }

    // Into the books, or in a trial that first takes away the voucher `replaced`, if one is named.
    void runReport(const std::string& replaced)
    {
        const Date shown = GLO.F_I;
        const std::string held = GLO.NRODOCTO;
        GLO.NRODOCTO = automatic; // until the run, if it starts, takes a number
        const Response outcome = call(
            [&replaced](Context& context) {
                return replaced.empty() ? RptContable(context) : tryPostingAgain(context, replaced);
            },
            Request::none);
        GLO.F_I = shown;
        if (GLO.NRODOCTO.blank())
            GLO.NRODOCTO = automatic;

        // A trial gives its number back, and leaves the voucher that the window held where it was.
        if (GLO.TP_CONT != "C")
            GLO.NRODOCTO = ownVoucher_.empty() ? std::string(automatic) : held;
        const bool posted = GLO.TP_CONT == "C" && inventoryVoucher(GLO).fetch(context);
        if (GLO.TP_CONT == "C")
            ownVoucher_ = posted ? MCP.MCPCNS.text() : "";
        // What is in the books is posted, even if its report could not be written.
        if (!posted) {
            refuse(outcome == Response::completed ? "Comprobante No Generado " : "Cancelado en Generacion ",
                "Contabilizacion No Realizada");
        }
    }

    void refuse(std::string text, std::string caption)
    {
        vorn::refuse(*this, GLO.ANO1, std::move(text), std::move(caption));
    }

    File<CAIRecord>& CAI = useTable();
    File<CPCRecord>& CPC = useTable();
    File<MCPRecord>& MCP = useTable();
    PeriodLookup period_{*this, GLO.ANO_I, GLO.MES_I, PABU0::SLCCPCA};
    std::string ownVoucher_; // the id of the one that the last run wrote
};

} // namespace

Response WinContInv(Context& context)
{
    return InventoryPostingWindow(context).run();
}

} // namespace vorn
