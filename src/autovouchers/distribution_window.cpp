// WinDistribuir: asks what to distribute and how, and starts the verification or the generation.
#include "autovouchers/procedures.h"
#include "conventions/index_lookup.h"
#include "conventions/parameters.h"
#include "conventions/period_lookup.h"
#include "dictionary/ledger_settings.h"
#include "platform/runtime/text.h"
#include "suite/selection_lists.h"

namespace vorn {
namespace {

// Both action buttons end in distribute(), which checks the entries, packs them into a DTORecord
// and calls RptMCHMLQ when the box is ticked and RptMCHPDR when it is not. The same two questions,
// isByConcept() and asksVoucherType(), decide which entries show and which must be filled in. So
// visibility in layout() and the tests in isFilledIn() have to change together, or the user is
// asked for a field that is not on the screen.
class DistributionWindow : public Procedure {
public:
    explicit DistributionWindow(Context& context) : Procedure(context, "Vorn1:WinDistribuir") {}

private:
    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        VORN_INTEGER(PORCONCEPTO);
        VORN_TEXT(CONCEPTO, 4);
        VORN_TEXT(ANO, 4);
        VORN_TEXT(MES, 2);
        VORN_TEXT(CUENTA, 30);
        VORN_TEXT(REFERENCIA, 20);
        VORN_TEXT(IDTERCERO, 20);
        VORN_TEXT(PROCESO, 20);
        VORN_TEXT(COMPROBANTE, 20);
        VORN_INTEGER(DEBUG);
        VORN_TEXT(TOMACOMPROBANTE, 4);
    };

    Control layout() override
    {
        // Both predicates read the check box when they are called, not when the layout is built,
        // so ticking it switches the entries of the two kinds over.
        const Predicate byConcept = [this] { return isByConcept(); };
        const Predicate byProcess = std::not_fn(byConcept);
        return window("Distribución Contable",
            sheet("?SHEET1",
                tab("Parametros",
                    column(checkBox(LOC.PORCONCEPTO, "Por Concepto?").first()
                        .onAccept([this] { readParameters(); })),
                    entry(LOC.CONCEPTO, "Concepto :", "@s4")
                        .lookup(lookupIn(payrollConcepts(context)), "?CallLookup:6").visibleWhen(byConcept),
                    group("Filtrar",
                        row(entry(LOC.ANO, "Periodo :", "@s4").lookup(yearLookup()).chosenWith(LOC.MES),
                            entry(LOC.MES, {}, "@s2").lookup(monthLookup(), "?CallLookup")),
                        entry(LOC.CUENTA, "Cuenta :", "@s30")
                            .lookup(lookupIn(detailAccounts(context)), "?CallLookup:2"),
                        entry(LOC.REFERENCIA, "Centro de Costo :", "@s20")
                            .lookup(indexValueLookup(*this, "Ccosto").unchecked(), "?Button4")
                            .visibleWhen(byProcess),
                        entry(LOC.IDTERCERO, "Tercero :", "@s20")
                            .lookup(lookupIn(thirdParties(context)), "?CallLookup:4").visibleWhen(byProcess)),
                    group("Distribución",
                        entry(LOC.PROCESO, "Proceso :", "@s20")
                            .lookup(lookupIn(distributionProcesses(context)), "?CallLookup:5"))
                        .visibleWhen(byProcess),
                    group("Generar",
                        entry(LOC.COMPROBANTE, "Comprobante :", "@s20")
                            .lookup(lookupIn(voucherTypes(context)), "?CallLookup:3"))
                        .visibleWhen([this] { return asksVoucherType(); }),
                    buttons(
                        button("?Button9", "Reporte de Verificación", [this] { distribute("V"); }),
                        button("?Ok", "Realizar Proceso", [this] { distribute("G"); }).writes())),
                tab("Variables por Concepto",
                    entry(LOC.DEBUG, "Visualizar Distribucion por concepto ===> Vorn1:RptMCHMLQdebug", "@n1"),
                    display(LOC.TOMACOMPROBANTE,
                        "Tomar Comprobante Para distribucion - V Ventana C CCU ===> Vorn1:TomaComprobante",
                        "@s2").named("?VORN1:TOMACOMPROBANTE"))
                    .visibleWhen(byConcept)),
            buttons(closeButton("Salir")));
    }

    // INDICE names the same index as the lookup of REFERENCIA in layout(). The parameters are read
    // here because asksVoucherType() depends on TOMACOMPROBANTE before the box is ever touched.
    bool prepare() override
    {
        GLO.INDICE = "Ccosto";
        readParameters();
        return true;
    }

    // The year is looked up with the month of the buffer. A choice brings its month along.
    Lookup yearLookup()
    {
        const Lookup years = lookupIn({CPC, CPC.CPCLLAVE, CPC.ANO, PABU0::SLCCPCA});
        // The lambda takes its own copy of years, because it is used after this function has
        // returned. The month is copied only after a completed choice, so giving up the list
        // leaves LOC.MES as it was.
        const auto choose = [this, years](Field& year) {
            const bool chosen = years.choose(year);
            if (chosen)
                LOC.MES = CPC.MES;
            return chosen;
        };
        // Only choosing is wrapped. A year that is typed goes through the plain find and does not
        // touch LOC.MES here.
        return {years.find, choose};
    }

    // The month is taken as typed; its button chooses the whole period.
    Lookup monthLookup()
    {
        // The typed month goes into the CPC buffer first because the year is looked up together
        // with it. The result comes back through yearLookup(), which is handed LOC.ANO and sets
        // LOC.MES itself.
        const auto choose = [this](Field& month) {
            CPC.MES.set(month);
            return yearLookup().choose(LOC.ANO);
        };
        return Lookup{.choose = choose}.unchecked();
    }

    // Runs at the start and again whenever the check box is accepted, which replaces a DEBUG typed
    // on the second tab with the stored one.
    void readParameters()
    {
        LOC.TOMACOMPROBANTE = textOf(context, parameters::tomaComprobante);
        LOC.DEBUG = numberOf(context, parameters::rptMCHMLQdebug);
    }

    bool isByConcept() const { return LOC.PORCONCEPTO == 1; }
    // By process the type is asked for whatever the parameter says. By concept it is asked for
    // with "V" or "v", while "C" hides the entry and lets COMPROBANTE stay blank.
    bool asksVoucherType() const { return !isByConcept() || equalsIgnoringCase(LOC.TOMACOMPROBANTE, "V"); }

    bool isFilledIn() const
    {
        if (LOC.ANO.blank() || LOC.MES.blank() || LOC.CUENTA.blank())
            return false;
        if (asksVoucherType() && LOC.COMPROBANTE.blank())
            return false;
        // Only the entries of the chosen kind are tested. By concept with "C", for example, ANO,
        // MES, CUENTA and CONCEPTO are enough.
        if (isByConcept())
            return !LOC.CONCEPTO.blank();
        return !LOC.REFERENCIA.blank() && !LOC.IDTERCERO.blank() && !LOC.PROCESO.blank();
    }

    // The mode travels on as text: "G" is what DistributionRun::generating() compares TP_RPT with,
    // and "V" only prints.
    void distribute(std::string_view mode)
    {
        if (!isFilledIn())
            return message("Diligencie los Campos en Pantalla", "Revise", MessageIcon::exclamation);
        // Only a generation writes to the books, so a verification can still be printed for a
        // period that no longer takes work.
        if (mode == "G" && !periodTakesWork(*this, {GLO.CIAUSR, LOC.ANO, LOC.MES}))
            return;

        DTORecord DTO;
        // The values are matched by position, so their order must stay that of the record's
        // fields. Hidden entries are passed as well, with whatever was left in them.
        DTO.setValues({LOC.ANO, LOC.MES, LOC.CUENTA, LOC.COMPROBANTE, LOC.REFERENCIA, LOC.IDTERCERO,
            LOC.PROCESO, mode, LOC.PORCONCEPTO, LOC.CONCEPTO});
        // The lambda refers to the local DTO, so it must not be kept beyond this call. A blank
        // DEBUG turns the last argument of RptMCHMLQ off.
        const auto distribution = [&](Context&) {
            return isByConcept() ? RptMCHMLQ(context, DTO, LOC.TOMACOMPROBANTE, !LOC.DEBUG.blank())
                                 : RptMCHPDR(context, DTO);
        };
        call(distribution, Request::none);
    }

    File<CPCRecord>& CPC = useTable();
    Locals LOC;
};

} // namespace

Response WinDistribuir(Context& context)
{
    return DistributionWindow(context).run();
}

} // namespace vorn
