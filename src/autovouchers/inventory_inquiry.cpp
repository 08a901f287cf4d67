// Finds a posted inventory voucher by its number, and lists the movements behind it.
#include "autovouchers/procedures.h"
#include "autovouchers/warehouse.h"
#include "conventions/carriers.h"
#include "dictionary/inventory.h"
#include "dictionary/third_parties.h"
#include "journal/procedures.h"
#include "suite/numbering.h"
#include "suite/selection_lists.h"

namespace vorn {
namespace {

// "Consultar" runs inquire(), which finds the voucher, makes sure it has movements in this
// warehouse and opens SlcMVM. The two windows pass no arguments: the voucher stays in the shared
// MCP buffer, and PostedMovementList reads its number from there. Nothing between fetchVoucher()
// and that call may load another MCP record.
class PostedVoucherInquiry : public Procedure {
public:
    explicit PostedVoucherInquiry(Context& context) : Procedure(context, "Vorn1:WinSlcContInv") {}

private:
    Control layout() override
    {
        return window("Consultar Contabilizacion de Inventarios",
            display(GLO.BODEGA, "Bodega :"),
            accountingPeriod(*this, period_),
            postingType(*this),
            entry(GLO.NRODOCTO, "Nro. Documento :").lookup(numberLookup(), "?CallLookup"),
            buttons(
                button("?OkButton", "Consultar", [this] { inquire(); }).enabledWhen([this] { return !GLO.ANOCNT.blank(); }),
                closeButton("Salir")));
    }

    bool prepare() override { return startWithPostingType(*this); }

    // The entry takes the bare number, as the list gives it, or the document as its voucher shows it.
    std::int64_t typedNumber() const
    {
        std::string_view typed = GLO.NRODOCTO;
        // A prefix may be digits, with which a bare number can begin too.
        const std::string prefix = documentPrefix(CBT);
        // The length tells the two forms apart. If the prefix is "12" and a document has eight
        // characters, "12000045" loses its prefix and gives 45, while "1245" is too short for a
        // document and stays 1245. Only the view is shortened; the entry keeps what was typed.
        if (typed.starts_with(prefix) && typed.size() >= documentText(CBT, 0).size())
            typed.remove_prefix(prefix.size());
        return Value(typed).integer();
    }

    Lookup numberLookup()
    {
        // Ignores the field it is given, because typedNumber() reads the same entry from GLO. All
        // four key fields must be set before the lookup, or values left in the buffer would take
        // part in it.
        const auto find = [this](const Field&) {
            CBTN.COMPANIA = GLO.CIAUSR;
            CBTN.COMPROBANTE = GLO.COMPROBANTE;
            // The month takes part too, so the year of the key has to come from numberingPeriod()
            // and not straight from ANOCNT.
            CBTN.ANO = numberingPeriod(CBT, GLO.ANOCNT, GLO.MES_I);
            CBTN.CONSECUTIVO = typedNumber();
            return CBTN.lookupByKey(CBTN.CBTNLLAVE);
        };
        // find() is called only to place CBTN at the typed number before the list opens. Its
        // answer is ignored, so a number that does not exist still leads to the list.
        const auto choose = [this, find](Field& number) {
            find(number);
            if (dispatch(SlcCBTN) != Response::completed)
                return false;
            // Puts the bare number into the entry, a form that typedNumber() and fetchVoucher()
            // both accept.
            number = CBTN.CONSECUTIVO;
            return true;
        };
        return {find, choose};
    }

    // The order of the tests matters: hasMovements() reads the voucher that fetchVoucher() has
    // left in MCP, and the list opens only when both succeed.
    void inquire()
    {
        if (anyBlank({GLO.NRODOCTO, GLO.COMPROBANTE, GLO.ANO_I, GLO.MES_I}))
            refuseBlankFields(*this, GLO.ANO_I);
        else if (!fetchVoucher())
            refuse(*this, GLO.ANO_I, "Contabilizacion no Existe ", "Contabilizacion");
        else if (!hasMovements())
            refuse(*this, GLO.ANO_I, "No existe Movimiento para " + (GLO.COMPROBANTE + GLO.NRODOCTO),
                " en Contabilizacion ");
        else
            call(SlcMVM, Request::none);
    }

    // Tries the entry as typed first, then the document built from its number. An entry of 45 is
    // looked for as "45" and then as the text that documentText() makes of 45.
    bool fetchVoucher()
    {
        InventoryVoucher voucher = inventoryVoucher(GLO);
        if (voucher.fetch(context))
            return true;
        // typedNumber() has already taken a prefix off, so a full document is not given a second
        // one.
        voucher.number = documentText(CBT, typedNumber());
        return voucher.fetch(context);
    }

    // Counts only this warehouse, so a voucher whose movements are all in another one is reported
    // as having none. These conditions mirror the ranges and the filter of PostedMovementList; if
    // they drift apart, the list could open empty.
    bool hasMovements() const
    {
        const std::string count =
            sql("SELECT COUNT(*) FROM MVM WHERE COMPANIA = {} AND BODEGA = {} AND MCPCNS = {}", GLO.CIAUSR,
                GLO.BODEGA, MCP.MCPCNS);
        return WDUM(context).scalar(count).integer() > 0;
    }

    // Must hold the type chosen in the window before a number is read, because the prefix, the
    // document text and the numbering period are all worked out from it.
    File<CBTRecord>& CBT = useTable();
    File<CBTNRecord>& CBTN = useTable();
    File<MCPRecord>& MCP = useTable();
    PeriodLookup period_{*this, GLO.ANO_I, GLO.MES_I, PABU0::SLCCPCG};
};

// Lists the movements of the voucher in MCP, so the caller must have loaded that record first. The
// constructor fixes order, ranges, filter and joins; layout() then only shows fields, those of the
// joined tables included.
class PostedMovementList : public Procedure {
public:
    explicit PostedMovementList(Context& context) : Procedure(context, "Vorn1:SlcMVM")
    {
        movements_.setOrder(MVM.MVMLLAVE2);
        movements_.addRange({MVM.COMPANIA, GLO.CIAUSR});
        movements_.addRange({MVM.BODEGA, GLO.BODEGA});
        // The voucher number is written into the filter text here, so a later change of the MCP
        // buffer does not move the list to another voucher.
        movements_.setFilter(sql("UPPER(MVM.MCPCNS) = UPPER({})", MCP.MCPCNS));

        // Third parties are matched by code alone, while the other joins also match the company.
        movements_.join(PRO.RAZONSOCIAL, {{PRO.CODIGO, MVM.IDTERCERO}});
        movements_.join(TRA.DESCRIPCION, {{TRA.COMPANIA, MVM.COMPANIA}, {TRA.TRANS, MVM.TRANS}});
        movements_.join(
            UNI.DESCRIPCION, {{UNI.COMPANIA, MVM.COMPANIA}, {UNI.BODEGA, MVM.BODEGA}, {UNI.UND, MVM.UND}});
        // A join brings in one field, so a table that supplies two is joined once for each, on the
        // same condition.
        for (Field* field : std::initializer_list<Field*>{&ART.DESCRIPCION, &ART.F_ULTTRANS})
            movements_.join(*field,
                {{ART.COMPANIA, MVM.COMPANIA}, {ART.BODEGA, MVM.BODEGA}, {ART.ARTICULO, MVM.ARTICULO}});
        // The commercial unit is found under the warehouse unit it belongs to, so the factor is
        // that of the pair. UND cannot be left out of the condition.
        for (Field* field : std::initializer_list<Field*>{&UNC.DESCRIPCION, &UNC.FACTOR})
            movements_.join(*field,
                {{UNC.COMPANIA, MVM.COMPANIA}, {UNC.BODEGA, MVM.BODEGA}, {UNC.UND, MVM.UND},
                    {UNC.UNDCIAL, MVM.UNDCIAL}});
    }

private:
    Control layout() override
    {
        const std::vector<BrowseColumn> columns{
            {"Ano de la transaccion", MVM.ANO, "@s4"},
            {"Mes de la transaccion", MVM.MES, "@s2"},
            {"Articulo", MVM.ARTICULO, "@s16"},
            {"Fecha Transacción", MVM.F_TRANS, "@d5."},
            {"Cronologia", MVM.CRONOLOGIA, "@s8"},
            {"Prioridad de transaacion", MVM.PRIORIDAD, "@s2"},
            {"Trans", MVM.TRANS, "@s2"},
            {"Cantidad", MVM.Q_MVMES, "@n12.2"},
            {"Bodega", MVM.UND, "@s4", "Unidades"},
            {"Cial", MVM.UNDCIAL, "@s4", "Unidades"},
            {"Unitario", MVM.COSTO, "@n18.6", "Costo"},
            {"Total", MVM.COSTO_TOTAL, "@n15.2", "Costo"},
            {"cns", MVM.CNSMVI, "@s16"},
        };
        // The warehouse is shown but disabled, because the list was limited to it in the
        // constructor and would not follow a change.
        return window("Consultar Contabilizacion de Inventarios",
            row(entry(GLO.BODEGA, "Bodega :").disabled(), display(MCP.ANO, "Periodo :"), display(MCP.MES),
                display(MCP.FECHACTABLE, {}, "@d6."), display(MVM.MCPCNS)),
            movements_.list("?BROWSE:1", columns).first(),
            sheet("?CURRENTTAB", tab("Por Articulo",
                row(movements_.locator(MVM.ARTICULO, "Articulo :", "@s16").tip("Código del Articulo"),
                    display(ART.DESCRIPCION, {}, "@s60").named("?LOC:DSCART"), display(ART.F_ULTTRANS, {}, "@d6.")),
                display(TRA.DESCRIPCION, "Transaccion :").named("?LOC:DSCTRA"),
                row(display(UNI.DESCRIPCION, "Unidad Bodega :").named("?LOC:DSCUNIB"),
                    display(UNC.DESCRIPCION, "Cial :").named("?LOC:DSCUNIC"),
                    display(UNC.FACTOR, {}, "@n11.5").named("?LOC:FACTOR")),
                display(PRO.RAZONSOCIAL, "Proveedor :", "@s60").named("?LOS:DSCPRO"),
                row(display(MVM.DOCTO, "Documento :"), display(MCP.COMPROBANTE), display(MCP.DOCUMENTO)))),
            buttons(movements_.selectButton("?Select:2"), closeButton("Salir"), helpButton()));
    }

    File<MVMRecord>& MVM = useTable();
    File<MCPRecord>& MCP = useTable();
    File<PRORecord>& PRO = useTable();
    File<ARTRecord>& ART = useTable();
    File<TRARecord>& TRA = useTable();
    File<UNIRecord>& UNI = useTable();
    File<UNCRecord>& UNC = useTable();
    // Members are initialized in the order of their declaration, so this must stay below MVM,
    // which it is built on.
    BrowseClass movements_{*this, MVM};
};

} // namespace

Response WinSlcContInv(Context& context)
{
    return PostedVoucherInquiry(context).run();
}

Response SlcMVM(Context& context)
{
    return PostedMovementList(context).run();
}

} // namespace vorn
