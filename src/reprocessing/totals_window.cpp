// The window in which the vouchers of one period are totalled.
#include "conventions/procedure.h"
#include "dictionary/ledger_settings.h"
#include "reprocessing/procedures.h"
#include "reprocessing/reprocessing_run.h"
#include "suite/selection_lists.h"

namespace vorn {
namespace {

// The period typed by the user and the two progress texts that the window displays.
struct TotalsLocals : Record {
    VORN_RECORD(TotalsLocals, "LOC");
    VORN_TEXT(ANO, 4);
    VORN_TEXT(MES, 2);
    VORN_TEXT(DSC, 50);
    VORN_TEXT(DSC_PORC, 30);
};

// Aceptar runs a plan of one period inside the button's handler. While it works, the run calls
// back into this window, which copies the text and percentage into the displayed fields and
// redraws them.
class TotalsWindow : public Procedure {
public:
    explicit TotalsWindow(Context& context) : Procedure(context, "Vorn1:WinSumMCP") {}

private:
    Control layout() override
    {
        return window("Totalizar Movimientos Contables",
            sheet("?Sheet1",
                tab("Seleccionar Periodo",
                    row(entry(LOC.ANO, "Periodo :").lookup(yearLookup()).onAccept([this] { takeMonth(); }).chosenWith(LOC.MES),
                        entry(LOC.MES).beside(
                            button("?CallLookup", "...", [this] { choosePeriod(); })),
                        spacer()),
                    row(progress(GLO.TREG).stretch(1), display(LOC.DSC_PORC, {}, "@s10")), display(LOC.DSC))),
            buttons(button("?Button2", "Aceptar", [this] { total(); }).icon("Aceptar.ICO").writes(),
                closeButton("Salir")));
    }

    bool prepare() override
    {
        GLO.TREG = 0;
        return true;
    }

    // Unlike other windows, this one looks the year up, and takes the month as it is typed.
    Lookup yearLookup() { return lookupIn({CPC, CPC.CPCLLAVE, CPC.ANO, PABU0::SLCCPCA}); }
    // Reads the buffer of CPC, so the lookup must have left the chosen period's row there first.
    void takeMonth() { LOC.MES = CPC.MES; }

    void choosePeriod()
    {
        // The lookup is handed only the year's field, so the month has to be fetched after it.
        yearLookup().choose(LOC.ANO);
        takeMonth();
    }

    void total()
    {
        // A period is made of both parts, so neither may be missing when the plan is built.
        if (LOC.ANO.blank() || LOC.MES.blank())
            return message("Diligencie los Campos en Pantalla", "Revise", MessageIcon::exclamation);

        const LedgerPeriod period{GLO.CIAUSR, LOC.ANO, LOC.MES};
        // With only `totals` set, the plan names no rebuild method and the balances stay as they
        // are.
        ReprocessingRun run(
            context, {.periods = {period}, .totals = true}, [this](const std::string& text, int percent) {
                LOC.DSC = text;
                // Padding to three places keeps the text the same width from "  7 %" to "100 %".
                LOC.DSC_PORC = fmt::format("{:3} %", percent);
                GLO.TREG = percent;
                redrawProgress();
            });
        // The answer matters only for going on to a further period, and there is none; the closing
        // message already tells success from failure.
        run.process(period);
        message(run.closingMessage(), "Totalizar Movimientos", MessageIcon::exclamation);

        // Leaves the window ready for another period, with no trace of the last run.
        LOC.DSC.clear();
        LOC.DSC_PORC.clear();
        GLO.TREG = 0;
    }

    File<CPCRecord>& CPC = useTable();
    TotalsLocals LOC;
};

} // namespace

Response WinSumMCP(Context& context)
{
    return TotalsWindow(context).run();
}

} // namespace vorn
