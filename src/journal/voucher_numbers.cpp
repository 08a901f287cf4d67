// The list of the numbers that have been given to one voucher type.
#include "conventions/procedure.h"
#include "dictionary/ledger_settings.h"
#include "journal/procedures.h"
#include "suite/numbering.h"
#include "suite/sql_text.h"

namespace vorn {
namespace {

// Lists the CBTN rows of one voucher type, limited to a period when one is set. The ranges take
// the type from the CBT buffer and the filter takes it from GLO.COMPROBANTE, so both must name the
// same type before SlcCBTN() runs, or no row passes.
class VoucherNumberList : public Procedure {
public:
    explicit VoucherNumberList(Context& context) : Procedure(context, "Vorn1:SlcCBTN")
    {
        numbers_.addRange({CBTN.COMPANIA, CBT.COMPANIA});
        numbers_.addRange({CBTN.COMPROBANTE, CBT.COMPROBANTE});
        // No locator is registered with this list, so characters typed in it step through the rows
        // by ANO.
        numbers_.stepLocator(CBTN.ANO);
        numbers_.setFilter(typeAndPeriod());
    }

private:
    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        // Holds the number being looked for, apart from CBTN.CONSECUTIVO, which belongs to the
        // current row.
        VORN_INTEGER(CONSECUTIVO);
    };

    Control layout() override
    {
        const std::vector<BrowseColumn> columns{
            {"Consecutivo", CBTN.CONSECUTIVO, "@n10"},
            {"Usuario", CBTN.USUARIO, "@s20"},
            {"Fecha", CBTN.FECHA, "@d6."},
            {"Estado", CBTN.ESTADO, "@s1"},
            {"Año Contable", CBTN.ANO, "@s12"},
        };
        return window("Consecutivos del Comprobante",
            row(display(CBTN.COMPROBANTE), display(CBT.DESCRIPCION)),
            row(display(CBTN.ANO, "Periodo :"), display(GLO.ANO), display(GLO.MES)),
            sheet("?CURRENTTAB", tab("Por Consecutivo",
                entry(LOC.CONSECUTIVO, "Consecutivo :", "@n10b").onAccept([this] { showTypedNumber(); }))),
            numbers_.list("?BROWSE:1", columns).first(),
            buttons(
                numbers_.selectButton("?Select:2"),
                button("?Button5", "&Refrescar Datos", [this] { showAll(); }),
                closeButton(),
                helpButton()));
    }

    // The period is left out only when year and month are both blank; with either one set,
    // numberingPeriod() works it out from the CBT row.
    std::string typeAndPeriod() const
    {
        const std::string type = sql("COMPANIA = {} AND COMPROBANTE = {}", GLO.CIAUSR, GLO.COMPROBANTE);
        if (GLO.ANO.blank() && GLO.MES.blank())
            return type;
        return type + sql(" AND ANO = {}", numberingPeriod(CBT, GLO.ANO, GLO.MES));
    }

    void showAll()
    {
        numbers_.setFilter(typeAndPeriod());
        numbers_.resetFromFile();
    }

    // Starts from typeAndPeriod() each time, so typing 15 and then 20 looks for 20, not for both.
    // showAll() drops the number again.
    void showTypedNumber()
    {
        numbers_.setFilter(typeAndPeriod() + sql(" AND CONSECUTIVO = {}", LOC.CONSECUTIVO));
    }

    File<CBTRecord>& CBT = useTable();
    File<CBTNRecord>& CBTN = useTable();
    Locals LOC;
    BrowseClass numbers_{*this, CBTN};
};

} // namespace

Response SlcCBTN(Context& context)
{
    return VoucherNumberList(context).run();
}

} // namespace vorn
