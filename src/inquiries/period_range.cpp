// The window that asks for a range of periods, and opens the balance inquiry on it.
#include "conventions/procedure.h"
#include "dictionary/ledger_settings.h"
#include "inquiries/procedures.h"
#include "suite/selection_lists.h"

namespace vorn {
namespace {

class PeriodRangePrompt : public Procedure {
public:
    explicit PeriodRangePrompt(Context& context) : Procedure(context, "Vorn1:winSlcCPC") {}

private:
    Control layout() override
    {
        // Accepting a start field copies it to its counterpart in the end of the range, so a typed
        // start overwrites whatever end stood there.
        return window("Seleccionar Periodos",
            group("Desde",
                row(entry(GLO.ANO, "Período :").onAccept([this] { GLO.ANO1 = GLO.ANO; }).chosenWith(GLO.MES),
                    entry(GLO.MES).lookup(monthOf(GLO.ANO)).onAccept([this] { GLO.MES1 = GLO.MES; })
                        .beside(button("?CallLookup", "...", [this] { chooseFirst(); })))),
            group("Hasta",
                row(entry(GLO.ANO1, "Período :").chosenWith(GLO.MES1),
                    entry(GLO.MES1).lookup(monthOf(GLO.ANO1))
                        .beside(button("?CallLookup:2", "...", [this] { choose(GLO.ANO1, GLO.MES1); })))),
            buttons(button("?Button2", "Consultar Saldos", [this] { showBalances(); }), closeButton()));
    }

    Lookup monthOf(const TextField& year)
    {
        return lookupIn({CPC, CPC.CPCLLAVE, CPC.MES, PABU0::SLCCPCG}, {{CPC.ANO, year}});
    }

    // The lookup is handed the month field, so the year has to be taken from the CPC buffer. That
    // happens just when a row was chosen; otherwise the year keeps its value.
    void choose(TextField& year, TextField& month)
    {
        if (monthOf(year).choose(month))
            year = CPC.ANO;
    }

    // With the end year blank, choosing 2023 and 05 makes both ends 2023 and 05. An end already
    // filled, such as 2023 and 12, stays.
    void chooseFirst()
    {
        choose(GLO.ANO, GLO.MES);
        if (GLO.ANO1.blank()) {
            GLO.ANO1 = GLO.ANO;
            GLO.MES1 = GLO.MES;
        }
    }

    void showBalances()
    {
        // SlcCUESAC limits its balances while this is set. Left set after the call, it would also
        // limit an opening that asked for no range.
        context.RANGOPERIODO = true;
        call(SlcCUESAC, Request::none);
        context.RANGOPERIODO = false;
    }

    File<CPCRecord>& CPC = useTable();
};

} // namespace

Response winSlcCPC(Context& context)
{
    return PeriodRangePrompt(context).run();
}

} // namespace vorn
