// A company's ledger parameters: the browse of its one row, and the form that keeps it.
#include "conventions/form.h"
#include "conventions/progress_window.h"
#include "dictionary/ledger_settings.h"
#include "journal/procedures.h"
#include "suite/period_balances.h"
#include "suite/period_guard.h"
#include "suite/selection_lists.h"

namespace vorn {
namespace {

// Lists the parameters of the user's company only and sends each insert, change or delete to
// FrmVCT.
class ParameterBrowse : public Procedure {
public:
    explicit ParameterBrowse(Context& context) : Procedure(context, "Vorn1:BrwVCT")
    {
        parameters_.addRange({VCT.COMPANIA, GLO.CIAUSR});
        parameters_.stepLocator(VCT.COMPANIA);
        parameters_.onUpdate([this](Request request) { return dispatch(FrmVCT, request); });
    }

private:
    Control layout() override
    {
        const std::vector<BrowseColumn> columns{
            {"Fecha Cierre Contable", VCT.FCIERRE, "@d6."},
            {"Comprobante de Precierre", VCT.CBTEPRECIERRE, "@s20"},
            {"Comprobante de Cierre", VCT.CBTECIERRE, "@s20"},
            {"Cuenta de Ganancia", VCT.CUENTACR, "@s16"},
            {"Cuenta de Perdida", VCT.CUENTADB, "@s16"},
            {"Formato ReteFuente", VCT.FMT_RETEFUENTE, "@s30"},
            {"Formato de ReteIva", VCT.FMT_RETEIVA, "@s20"},
        };
        return window("Parámetros",
            sheet("?CURRENTTAB",
                tab("Por Compania", parameters_.list("?BROWSE:1", columns).tip("Browsing Records"))
                    .named("?TAB:2")),
            buttons(
                parameters_.insertButton("?Insert:2", "&Insertar"),
                parameters_.changeButton("?Change:2", "Ca&mbiar"),
                parameters_.deleteButton("?Delete:2", "&Borrar"),
                closeButton()));
    }

    File<VCTRecord>& VCT = useTable();
    BrowseClass parameters_{*this, VCT};
};

// Follows the closing date through an edit: prepare() keeps the date as it was,
// closingDateAgreed() asks before working periods with lines are lost, save() carries balances
// into the periods gained, and reportSaved() tells which they were.
class ParameterForm : public Form {
public:
    explicit ParameterForm(Context& context)
        : Form(
              context, "Vorn1:FrmVCT", context.file<VCTRecord>(), {"Inserta Parámetros", "Cambia Parámetros"})
    {
    }

private:
    Control layout() override
    {
        // The pre-closing type is looked up unchecked, so a code outside the list is not refused
        // by that lookup; the closing type uses the same table with the check left on.
        const LookupTable types = listedBy(voucherTypes(context), PABUC::SLCCBTS);
        const Lookup accounts = lookupIn(detailAccounts(context));
        const Lookup templates = lookupIn(documentTemplates(context));
        return window("Parámetros",
            sheet("?CURRENTTAB", tab("General",
                entry(VCT.COMPANIA, "Compania :", "@s2").disabled(),
                entry(VCT.FCIERRE, "Fecha Cierre del Ejercicio :", "@d6.")
                    .tip("Fecha de Cierre del Ejercicio").calendarButton("?Button3"),
                entry(VCT.CBTEPRECIERRE, "Comprobante de Precierre :").tip("Comprobante de Precierre")
                    .lookup(lookupIn(types, {}, Opening::direct).unchecked(), "?Button10"),
                group("Parametros de Cierre",
                    entry(VCT.CBTECIERRE, "Comprobante de Cierre :")
                        .tip("Comprobante de Cierre").lookup(lookupIn(types), "?CallLookup:3"),
                    entry(VCT.CUENTADB, "Cuenta de Perdida :", "@s16").lookup(accounts, "?CallLookup"),
                    entry(VCT.CUENTACR, "Cuenta de Ganancia :", "@s16").lookup(accounts, "?CallLookup:2"))
                    .named("?GROUP1"),
                group("Formatos",
                    entry(VCT.FMT_RETEFUENTE, "Formato ReteFuente :").lookup(templates, "?CallLookup:4"),
                    entry(VCT.FMT_RETEIVA, "Formato de ReteIva :").lookup(templates, "?CallLookup:5"))
                    .named("?GROUP2"))
                .named("?TAB:1")),
            buttons(okButton().check([this] { return closingDateAgreed(); }), cancelButton()));
    }

    // A closing date moved back before periods that hold lines leaves their balances uncarried and their
    // vouchers closed to work: the user is asked first. A date that is not changed is not asked about again.
    bool closingDateAgreed()
    {
        const Date closingDate = VCT.FCIERRE;
        // On insert closingAsRead_ is empty, so leaving the date empty asks nothing.
        if (request() == Request::view || closingDate == closingAsRead_)
            return true;
        // What counts is the last working period, not the date itself: two dates that reach the
        // same period ask nothing. The periods are compared as text, so their text must sort in
        // order of time.
        const std::string reached = lastWorkingPeriod(db, GLO.CIAUSR, closingDate);
        if (reached >= lastWorkingPeriod(db, GLO.CIAUSR, closingAsRead_))
            return true;
        // Only periods beyond the new reach that hold lines matter; if there are none, the date
        // moves back without a question.
        const std::vector<LedgerPeriod> behind = periodsWithLinesAfter(db, GLO.CIAUSR, reached);
        if (behind.empty())
            return true;
        const std::string date = Picture("@d6.").format(closingDate);
        const std::string text = behind.size() == 1
            ? fmt::format(
                  "El periodo {} tiene movimientos y queda después de la Fecha de Cierre {}: sus saldos "
                  "no se trasladarán ni se podrá registrar en él.",
                  behind.front().shown(), date)
            : fmt::format("Los periodos {} tienen movimientos y quedan después de la Fecha de Cierre {}: sus "
                          "saldos no se trasladarán ni se podrá registrar en ellos.",
                  namesOf(behind), date);
        const Message question{text + "\n¿Guarda esta fecha?", "Fecha de Cierre", MessageIcon::question,
            {Button::yes, Button::no}, Button::no};
        if (context.screen.message(question) == Button::yes)
            return true;
        // On a no the cursor returns to the date, and false fails the check of the OK button, so
        // the date is not saved.
        select(control(VCT.FCIERRE));
        return false;
    }

    // A date moved on, or cleared, opens the months that it newly reaches in the same transaction, with the
    // progress shown.
    void save() override
    {
        // Must be read before Form::save() stores the new date; read afterwards, both reaches
        // would be equal and no balances would be carried.
        const std::string reachedBefore = lastWorkingPeriod(db, GLO.CIAUSR);
        Form::save();
        // Emptied on each save, so that reportSaved() does not name the periods of an earlier one.
        carried_.clear();
        // No period was gained when the reach stayed or moved back. A reach that goes from June to
        // August passes on, with June handed over as the old reach; one that goes from August to
        // June returns here.
        if (lastWorkingPeriod(db, GLO.CIAUSR) <= reachedBefore)
            return;
        ProgressWindow::runWork(context, "Fecha de Cierre", [&](BalanceWatcher& watcher) {
            carried_ = carryToClosingDate(context, GLO.CIAUSR, reachedBefore, watcher);
        });
    }

    void reportSaved() override
    {
        if (carried_.empty())
            return;
        // A single period is named alone and a longer run by its two ends, so June, July and
        // August read as June to August. This needs carried_ to be in order of time.
        const std::string periods = carried_.size() == 1
            ? carried_.front().shown()
            : fmt::format("{} a {}", carried_.front().shown(), carried_.back().shown());
        message(fmt::format("Los saldos iniciales de {} se abrieron con los saldos finales del mes anterior.",
                    periods),
            "Fecha de Cierre", MessageIcon::information);
    }

    void primeFields() override
    {
        // Clearing comes first, as it would otherwise wipe the company, which ties the row to the
        // range of the browse.
        VCT.clear();
        VCT.COMPANIA = GLO.CIAUSR;
    }

    bool prepare() override
    {
        GLO.TIPOPLT = "Documento";
        // Taken before the user can edit the field. An insert counts as having no earlier date,
        // whatever the buffer still holds from another row.
        closingAsRead_ = request() == Request::insert ? Date() : VCT.FCIERRE.date();
        if (request() != Request::remove)
            return Form::prepare();
        // The browse offers a delete button, but the request ends here with a message, and false
        // keeps the form from opening.
        throwMessage(ErrorMessage::deleteNotAllowed);
        return false;
    }

    File<VCTRecord>& VCT = useTable();
    Date closingAsRead_;
    // Filled by save() and read by reportSaved(); empty when the date gained no period.
    std::vector<LedgerPeriod> carried_;
};

} // namespace

Response BrwVCT(Context& context)
{
    return ParameterBrowse(context).run();
}

// Each call builds a new form, so the remembered date and the carried periods start afresh.
Response FrmVCT(Context& context)
{
    return ParameterForm(context).run();
}

} // namespace vorn
