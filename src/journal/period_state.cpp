// The list in which accounting periods are opened and closed.
#include "conventions/carriers.h"
#include "conventions/procedure.h"
#include "dictionary/ledger_settings.h"
#include "journal/procedures.h"
#include "suite/saving.h"

namespace vorn {
namespace {

class PeriodStateList : public Procedure {
public:
    explicit PeriodStateList(Context& context) : Procedure(context, "Vorn1:SlcCPCg")
    {
        periods_.addRange({CPC.COMPANIA, GLO.CIAUSR});
        // A year's closing period is neither opened nor closed here, nor can a line be attributed to it.
        periods_.setFilter("MES < '13'");
    }

private:
    Control layout() override
    {
        const std::vector<BrowseColumn> columns{
            {"Año", CPC.ANO, "@n4"},
            {"Mes", CPC.MES, "@n02"},
            {"Nombre Periodo", CPC.NOMPERIODO, "@s15"},
            {"Fecha Inicial", CPC.FECHAINI, "@d6."},
            {"Fecha Final", CPC.FECHAFIN, "@d6."},
            {"Cerrado", CPC.CERRADO, "@n1"},
        };
        return window("Cambio de Estado de Periodo",
            sheet("?CURRENTTAB",
                periods_.sortTab("Períodos Contables", CPC.CPCLLAVE,
                    row(periods_.locator(CPC.ANO, "Periodo :", "@s4"),
                        spacer(),
                        stateButton("?Abrir", " Abrir", 0),
                        stateButton("?Cerrar", "Cerrar", 1))),
                periods_.sortTab("Por Nombre", CPC.CPCLLAVE1, periods_.locator(CPC.NOMPERIODO, "&Nombre :", "@s15"))),
            periods_.list("?BROWSE:1", columns).first(),
            buttons(periods_.selectButton("?Select"), closeButton(), helpButton()));
    }

    Control stateButton(std::string_view name, std::string text, int closed)
    {
        const Predicate listed = [this] { return !periods_.empty(); };
        return button(name, std::move(text), [this, closed] { setState(closed); })
            .enabledWhen(listed)
            .writes();
    }

    // In the company's turn, as a save takes it, so that no save that has found the period open writes into
    // it once it is closed.
    void setState(int closed)
    {
        const std::string statement =
            sql("UPDATE CPC SET CERRADO = {} WHERE COMPANIA = {} AND ANO = {} AND MES = {}", closed,
                CPC.COMPANIA, CPC.ANO, CPC.MES);
        try {
            Transaction transaction = beginSave(db, GLO.CIAUSR);
            WDUM(context).send(statement);
            transaction.commit();
        } catch (const SqlError& error) {
            message(fmt::format("No se pudo {} el periodo {} {}.\n\n{}", closed == 1 ? "cerrar" : "abrir",
                CPC.ANO.text(), CPC.MES.text(), reasonOf(error)));
        }
        periods_.resetFromFile();
        select(control("?BROWSE:1"));
    }

    // A turn that does not come is told as the other windows tell it; anything else in the database's words.
    static std::string reasonOf(const SqlError& error)
    {
        if (error.kind() == SqlError::Kind::busy)
            return "Otro usuario está escribiendo en los libros. Inténtelo en un momento.";
        return error.what();
    }

    File<CPCRecord>& CPC = useTable();
    BrowseClass periods_{*this, CPC};
};

} // namespace

Response SlcCPCg(Context& context)
{
    return PeriodStateList(context).run();
}

} // namespace vorn
