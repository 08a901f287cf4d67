// The list from which an open payable or receivable is picked.
#include "dictionary/commitments.h"

#include "conventions/procedure.h"
#include "dictionary/third_parties.h"
#include "inquiries/lists.h"
#include "inquiries/procedures.h"
#include "suite/sql_text.h"

#include <algorithm>

namespace vorn {
namespace {

// On FCT: it is open and has instalments, all of them marked.
constexpr const char* offered =
    "FCT.ESTADO = '' AND (SELECT MIN(FCTI.MARCA) FROM FCTI WHERE FCTI.CNSFCT = FCT.CNSFCT) <> ''";

// Of a commitment or an instalment.
struct Standing : Record {
    VORN_RECORD(Standing, "LOC");
    VORN_REAL(SALDO);
    VORN_INTEGER(DIAS_A); // days left until it falls due
    VORN_INTEGER(DIAS_D); // days since it did

    // Splits the distance to the due date over two counters, of which at most one is above zero.
    // Due in 5 days gives DIAS_A 5 and DIAS_D 0; 3 days late gives 0 and 3; due today gives 0 and
    // 0.
    void workOut(Amount unpaid, Date due, Date today)
    {
        // An empty due date counts as zero days, so such a debt shows as neither pending nor late.
        const int daysLeft = due.empty() ? 0 : due - today;
        SALDO = unpaid;
        DIAS_A = std::max(daysLeft, 0);
        DIAS_D = std::max(-daysLeft, 0);
    }
};

// Shows two linked lists: the commitments of one class, and below them the instalments of the
// commitment that FCT holds. The class is a range on the upper list, while tab, search and the
// fixed condition are combined in its filter.
class CommitmentList : public Procedure {
public:
    explicit CommitmentList(Context& context) : Procedure(context, "vorn1:SlcFCT")
    {
        // The range below compares with this field, so it needs a class from the start;
        // showClass() later gives it its name.
        LOC.CLASE = "P";
        commitments_.addRange({FCT.CLASE, LOC.CLASE});
        // Passed as a function because the tab and invoices_ change while the window is open.
        // Either part may be empty, for no limit, and allOf() then drops it.
        commitments_.filterBy([this] { return allOf({companyOfTab(), invoices_, offered}); });
        commitments_.join(PRO.RAZONSOCIAL, {{PRO.CODIGO, FCT.IDTERCERO}});
        commitments_.stepLocator(FCT.IDTERCERO);
        // The balance and the days are not columns of the table, so they are worked out for each
        // row into commitment_, from which the list's columns show them.
        commitments_.onRow([this] { commitment_.workOut(unpaid(FCT), FCT.F_VENCE, today_); });

        instalments_.addRange({FCTI.CNSFCT, FCT.CNSFCT});
        instalments_.stepLocator(FCTI.N_CUOTA);
        instalments_.onRow([this] { instalment_.workOut(unpaid(FCTI), FCTI.F_P_C, today_); });
    }

private:
    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        VORN_TEXT(CLASE, 1);
        VORN_TEXT(CLASE1, 6); // its name
        VORN_TEXT(FACTURA, 16);
    };

    // Imputations are described in a table of another module, which is not read here.
    struct Imputation : Record {
        VORN_RECORD(Imputation, "IPF");
        VORN_TEXT(DESCRIPCION, 60);
    };

    Control layout() override
    {
        return window("Compromisos Financieros",
            row(dropList(LOC.CLASE, "Compromiso por :", {{"Pagar", "P"}, {"Cobrar", "C"}})
                    .onAccept([this] { showClass(); }),
                spacer(),
                display(LOC.CLASE1).prominent()),
            sheet("?CURRENTTAB",
                commitments_.sortTab("Por Tercero", FCT.FCTLLAVE1,
                    commitments_.locator(FCT.IDTERCERO, "Tercero :", "@s20")),
                commitments_.sortTab("Por Factura", FCT.FCTLLAVE,
                    row(entry(LOC.FACTURA, "Factura :"),
                        button("?Button4", "Bu&scar", [this] { searchInvoices(LOC.FACTURA); })))),
            commitments_.list("?BROWSE:1", commitmentColumns()).first(),
            row(display(PRO.RAZONSOCIAL, {}, "@s60")),
            sheet("?SHEET2",
                tab("Detalles", instalments_.list("?LIST", instalmentColumns()), display(IPF.DESCRIPCION))),
            buttons(
                button("?Button5", "&Refrescar Datos", [this] { searchInvoices(""); }),
                commitments_.permanentSelectButton("?Select"),
                closeButton("Sa&lir"),
                helpButton("A&yuda")));
    }

    // Gives the class set in the constructor its name and caption, as onAccept does for one the
    // user picks.
    bool prepare() override
    {
        showClass();
        return true;
    }

    Columns commitmentColumns() const
    {
        // Lights the cell only while at least one whole day is left. On the due date itself DIAS_A
        // is 0 and the cell is plain again.
        const auto litUntilDue = [this] {
            constexpr Colour red = 0xFF0000;
            constexpr Colour yellow = 0xFFFF00;
            const CellStyle lit{
                .text = red, .background = yellow, .selectedText = yellow, .selectedBackground = red};
            return commitment_.DIAS_A > 0 ? lit : CellStyle{};
        };
        return {
            {"Tercero", FCT.IDTERCERO, "@s20"},
            {"Factura", FCT.N_FACTURA, "@s16"},
            {"Factura", FCT.F_FACTURA, "@d5.", "Fechas"},
            {"Vencimiento :", FCT.F_VENCE, "@d5.", "Fechas"},
            {"Valor Total", FCT.VR_TOTAL, "@n-15.2"},
            {"Valor", FCT.VR_FACTURA, "@n15.2"},
            {"Saldo", commitment_.SALDO, "@n-16.2"},
            {"-", commitment_.DIAS_A, "@n4", "Dias", litUntilDue},
            {"+", commitment_.DIAS_D, "@n4", "Dias"},
            {"Transacción", FCT.TRANSACCION, "@s2"},
            {"Tipo de Calendario", FCT.TIPO_CAL, "@s1"},
            {"Código del Cobrador :", FCT.COBRADOR, "@s12"},
            {"Código del Vendedor :", FCT.VENDEDOR, "@s12"},
            {"Consecutivo", FCT.CNSFCT, "@s40"},
        };
    }

    Columns instalmentColumns() const
    {
        return {
            {"Cuota Número :", FCTI.N_CUOTA, "@n2"},
            {"Imputacion", FCTI.IMPUTACION, "@s16"},
            {"Vencimiento", FCTI.F_P_C, "@d5."},
            {"Valor Total", FCTI.VR_TOTAL, "@n15.2"},
            {"Acumulado Pagado", FCTI.ACUM_PAG, "@n15.2"},
            {"Saldo", instalment_.SALDO, "@n-16.2"},
            {"Db/Cr", FCTI.DB_CR, "@s2"},
            {"Antes", instalment_.DIAS_A, "@n4", "Dias"},
            {"Despues", instalment_.DIAS_D, "@n4", "Dias"},
            {"Estado", FCTI.ESTADO, "@s1"},
            {"Consecutivo", FCTI.CNSFCT, "@s40"},
        };
    }

    // A template, since FCT and FCTI both have a total and an accumulated payment. A total of 1000
    // with 400 paid leaves 600; a payment above the total gives a negative balance, for which the
    // pictures of SALDO leave room for a sign.
    static Amount unpaid(const auto& debt) { return debt.VR_TOTAL.amount() - debt.ACUM_PAG.amount(); }

    // By third party, the commitments of all companies are offered.
    std::string companyOfTab() const
    {
        // Value 0 stands for the first tab of ?CURRENTTAB in layout(), which is "Por Tercero".
        // Changing the order of the tabs there would swap the two cases here.
        const bool byThirdParty = control("?CURRENTTAB").value().integer() == 0;
        return byThirdParty ? "" : sql("FCT.COMPANIA = {}", GLO.CIAUSR);
    }

    void showClass()
    {
        // Both names fit the 6 characters of CLASE1. A longer one needs a wider field.
        LOC.CLASE1 = LOC.CLASE == "C" ? "Cobrar" : "Pagar";
        setCaption("Cuentas Por " + LOC.CLASE1);
    }

    // Keeps the condition in invoices_, where the list's filter picks it up when reset() rereads
    // the data. Text typed in LOC.FACTURA therefore has no effect until the button is pressed.
    void searchInvoices(std::string_view part)
    {
        invoices_ = sqlContains("FCT.N_FACTURA", part);
        reset(true);
    }

    File<FCTRecord>& FCT = useTable();
    File<FCTIRecord>& FCTI = useTable();
    File<PRORecord>& PRO = useTable();
    // Taken once, when the window is built, so that all rows count their days from the same date
    // even if the window stays open past midnight.
    const Date today_ = context.clock.today();
    Locals LOC;
    Imputation IPF;
    // Each list has its own Standing, because both are on screen together and working out an
    // instalment must not overwrite the figures of its commitment.
    Standing commitment_;
    Standing instalment_;
    std::string invoices_; // the condition of the last search
    BrowseClass commitments_{*this, FCT};
    BrowseClass instalments_{*this, FCTI};
};

} // namespace

Response SlcFCT(Context& context)
{
    return CommitmentList(context).run();
}

} // namespace vorn
