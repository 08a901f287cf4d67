// WinAJiInv: takes the parameters of a warehouse's inflation adjustment, and removes an earlier one. The
// ledger computes no adjustment itself.
#include "autovouchers/procedures.h"
#include "autovouchers/voucher_removal.h"
#include "autovouchers/warehouse.h"
#include "conventions/carriers.h"
#include "conventions/index_lookup.h"
#include "dictionary/inventory.h"
#include "suite/dimension_index.h"
#include "suite/saving.h"
#include "suite/selection_lists.h"

namespace vorn {
namespace {

constexpr std::string_view voucherTypeIndex = "Comprobantes";

// The entries live in GLO, where prepare() puts the warehouse's defaults. adjust() then checks
// them, asks whether the accounting period takes work, removes earlier adjustment vouchers once
// the user agrees, and finally calls RptInflacion. The CPC buffer links the year, the month lookup
// and takePeriod(), so other code here must not load another period into it.
class InflationWindow : public Procedure {
public:
    explicit InflationWindow(Context& context) : Procedure(context, "Vorn1:WinAJiInv") {}

private:
    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        VORN_TEXT(DSCCOMPROBANTE, 40);
    };

    Control layout() override
    {
        // Has to come before the window is built, because the lookup of COMPROBANTE is given this
        // index. When it is empty the entry is disabled.
        typeIndex_ = VERDTR(context, voucherTypeIndex);
        const Lookup accounts = lookupIn(detailAccounts(context));
        // Searches by month within the year that the CPC buffer holds, which is why accepting
        // ANO_I copies the year there.
        const Lookup periods = lookupIn({CPC, CPC.CPCLLAVE, CPC.MES, PABU0::SLCCPCA});
        return window("Ajustes por Inflacion de Inventarios",
            row(display(GLO.BODEGA, "Bodega :"), display(GLO.FCIERRE, "Fecha Cierre :", "@d6.")),
            inventoryPeriod(*this),
            row(entry(GLO.ANO_I, "Periodo Contable :").onAccept([this] { CPC.ANO = GLO.ANO_I; }).chosenWith(GLO.MES_I),
                entry(GLO.MES_I).lookup(periods, "?CallLookup:2").onAccept([this] { takePeriod(); })),
            entry(GLO.PAAG, "% Ajuste :", "@n7.3"),
            row(entry(GLO.COMPROBANTE, "Comprobante :").lookup(indexValueLookup(*this, typeIndex_), "?Button6")
                    .onAccept([this] { describeType(); }).enabledWhen([this] { return !typeIndex_.empty(); }),
                display(LOC.DSCCOMPROBANTE)),
            entry(GLO.NRODOCTO, "Nro. Documento :"),
            entry(GLO.F_I, "Fecha Contable :", "@d6.")
                .beside(button("?Button5", "C").as(Role::calendar).tip("Calendario (F4)")),
            row(entry(GLO.CUENTA, "Cuenta Ajuste :").lookup(accounts, "?CallLookup:3"),
                dropList(GLO.TIPO, "&Naturaleza :", {"DB", "CR"}).tip("Tipo de Movimiento")),
            entry(GLO.CUENTA1, "Contra Cuenta :").lookup(accounts, "?CallLookup:4"),
            progress(GLO.TREG),
            buttons(button("?OkButton", "Realizar Ajuste", [this] { adjust(); })
                        .writes([this] { return removesAnAdjustment(); }),
                closeButton("Salir")));
    }

    bool prepare() override
    {
        BDG.fetchByKey(BDG.BDGLLAVE, {GLO.CIAUSR, GLO.BODEGA});
        GLO.COMPROBANTE = BDG.CBTEAJUSTE;
        GLO.CUENTA = BDG.CUENTAAJUSTE;
        GLO.CUENTA1 = BDG.CONTRACUENTA;
        GLO.TIPO = BDG.TIPOAJUSTE;
        GLO.TREG = 0;
        // The month can be looked up before the year is accepted for the first time, so the buffer
        // needs its year from the start.
        CPC.ANO = GLO.ANO_I;
        GLO.INDICE = voucherTypeIndex;
        describeType();
        readClosingDate(context, GLO.ANO);
        return true;
    }

    void describeType() { LOC.DSCCOMPROBANTE = describeIndexValue(context, typeIndex_, GLO.COMPROBANTE); }

    // Relies on the month's lookup having just left the chosen period in CPC. It replaces a date
    // or percentage typed before.
    void takePeriod()
    {
        GLO.F_I = CPC.FECHAFIN;
        GLO.PAAG = CPC.PORCAJUSTE;
    }

    void adjust()
    {
        if (!parametersAreComplete())
            return refuseBlankFields(*this, GLO.ANO1);
        // The adjustment voucher goes into the accounting period, and an earlier one is taken from there.
        if (!periodTakesWork(*this, {GLO.CIAUSR, GLO.ANO_I, GLO.MES_I}))
            return;
        // Set only after both checks, so a refused adjustment leaves GLO.ANO and GLO.MES alone.
        GLO.ANO = GLO.ANO_I;
        GLO.MES = GLO.MES_I;

        // Asks the books directly, not through removesAnAdjustment(), whose remembered answer may
        // be older than the last change to them.
        if (!earlierAdjustments().empty()) {
            if (!confirmRemoval(*this)) {
                message("Contabilizacion no Realizada ", {}, MessageIcon::exclamation);
                return setResponse(Response::cancelled);
            }
            Transaction transaction = beginSave(db, GLO.CIAUSR);
            // The list is read again inside the transaction, since time may have passed while the
            // user was confirming. It is complete before the first removal, so removing vouchers
            // does not disturb the loop.
            for (const Row& voucher : earlierAdjustments())
                removeVoucher(*this, voucher.front().text());
            // Reached only after the last voucher, so an exception on the way skips the commit for
            // all of them.
            transaction.commit();
            // The entries are unchanged, so without this removesAnAdjustment() would go on
            // answering that there is something to remove.
            earlierAskedFor_.clear();
        }
        // Whatever the report answers other than completed counts as cancelled. The removal is
        // already committed by then and stays.
        setResponse(call(RptInflacion, Request::none) == Response::completed ? Response::completed
                                                                             : Response::cancelled);
    }

    bool parametersAreComplete() const
    {
        // Not into the window's buffer, in whose year the next month typed is looked for.
        File<CPCRecord> period(db);
        period.fetchByKey(period.CPCLLAVE, {GLO.CIAUSR, GLO.ANO_I, GLO.MES_I});
        const bool missing = anyBlank({GLO.NRODOCTO, GLO.COMPROBANTE, GLO.CUENTA, GLO.CUENTA1, GLO.TIPO,
            GLO.ANO1, GLO.MES1, GLO.ANO_I, GLO.MES_I, GLO.F_I});
        const Date date = GLO.F_I;
        // Both ends of the period count: for one that runs from 1 to 31 March, 1 March and 31
        // March pass and 1 April does not. A percentage of zero is refused like a blank field.
        return !missing && GLO.PAAG > 0 && date >= period.FECHAINI.date() && date <= period.FECHAFIN.date();
    }

    // Those of the accounting period in the window.
    std::vector<Row> earlierAdjustments() const
    {
        const LedgerPeriod period{GLO.CIAUSR, GLO.ANO_I, GLO.MES_I};
        // The batch name keeps other vouchers of the same type and number out of the removal.
        // Document and batch are compared without regard to case, the type as it stands.
        return WQBS(context).rows("SELECT MCPCNS FROM MCP WHERE " + period.condition("MCP") +
            sql(" AND COMPROBANTE = {} AND UPPER(DOCUMENTO) = UPPER({}) AND UPPER(LOTE) = 'INFLACION'",
                GLO.COMPROBANTE, GLO.NRODOCTO));
    }

    // Whether the adjustment would begin by removing an earlier one. Asked at every redraw, so the books are
    // asked again only when the period, type or number has changed.
    bool removesAnAdjustment()
    {
        const std::string askingFor = sql("{} {} {} {}", GLO.ANO_I, GLO.MES_I, GLO.COMPROBANTE, GLO.NRODOCTO);
        // The text compared holds three blanks even when the fields are empty, so it never equals
        // the empty initial value and the first call always asks the books.
        if (askingFor != earlierAskedFor_) {
            earlierFound_ = !earlierAdjustments().empty();
            earlierAskedFor_ = askingFor;
        }
        return earlierFound_;
    }

    File<BDGRecord>& BDG = useTable();
    File<CPCRecord>& CPC = useTable();
    Locals LOC;
    std::string typeIndex_; // empty when the index is not defined
    std::string earlierAskedFor_;
    bool earlierFound_ = false;
};

} // namespace

Response WinAJiInv(Context& context)
{
    return InflationWindow(context).run();
}

} // namespace vorn
