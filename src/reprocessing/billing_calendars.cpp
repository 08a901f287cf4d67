// The two lists of what is open in the billing calendars: its periods, and its rows.
#include "conventions/carriers.h"
#include "conventions/procedure.h"
#include "dictionary/third_parties.h"
#include "reprocessing/agreement_news.h"
#include "reprocessing/procedures.h"

#include <algorithm>

namespace vorn {
namespace {

// Both windows bear this title.
constexpr const char* title = "Calendarios de Facturación";

// Lets the user pick one open period. The caller's GCPV is both the period to start from and the
// place for the answer; it is written only in choose(), so closing the window otherwise leaves it
// as it was.
class BillingPeriodPicker : public Procedure {
public:
    BillingPeriodPicker(Context& context, GCPVRecord& GCPV) : Procedure(context, "Vorn1:WinCPVa"), GCPV(GCPV)
    {
        // Choosing a row goes through the button, so both ways of choosing end in choose().
        periods_.onChoose([this] { press(control("?Seleccionar")); });
    }

private:
    Control layout() override
    {
        const std::vector<ListColumn> columns{
            {.header = "Año", .picture = "@s4"},
            {.header = "Mes", .picture = "@s2"},
            {.header = "Periodo", .picture = "@s2"},
            {.header = "Fecha Inicial", .picture = "@d6."},
            {.header = "Fecha Final", .picture = "@d6."},
            {.header = "Fecha Cierre", .picture = "@d6."},
        };
        return window(title,
            sheet("?Sheet1", tab("Convevios", periods_.list("?List", columns).first())),
            buttons(
                button("?Seleccionar", "Seleccionar", [this] { choose(); }).icon("Aceptar.ICO")
                    .enabledWhen([this] { return !QCPV.empty(); }),
                closeButton("Salir").named("?Salir")));
    }

    // A period that several agreements share is listed with the dates of the first.
    bool prepare() override
    {
        // The order puts equal periods next to each other, whatever the case of PERIODO, and the
        // agreement's code settles which of them comes first.
        const std::string statement =
            fmt::format("SELECT ANO, MES, PERIODO, F_INI, F_FIN, F_CIERRE FROM CPV WHERE {} "
                        "ORDER BY ANO, MES, UPPER(PERIODO), CONVENIO",
                CPVRecord::isOpen);
        std::vector<ListRow> rows;
        for (const Row& row : WQBS(context).rows(statement)) {
            // Comparing with the last one kept is enough because of the order. If agreements A and
            // B both have 2020, 01, 01 open, the row of A is listed and that of B skipped.
            const GCPVRecord period = billingPeriodIn(row, 0);
            if (!QCPV.empty() && QCPV.back() == period)
                continue;
            // QCPV and the rows grow together, so a row's number in the list is also its index in
            // QCPV. choose() and setCurrent() depend on it.
            QCPV.push_back(period);
            rows.push_back({{period.ANO, period.MES, period.PERIODO, row[3], row[4], row[5]}});
        }
        periods_.fill(std::move(rows));
        // Opens on the caller's period if it is among the open ones; otherwise the list keeps its
        // own starting row.
        if (const auto given = std::find(QCPV.begin(), QCPV.end(), GCPV); given != QCPV.end())
            periods_.setCurrent(static_cast<int>(given - QCPV.begin()));
        return true;
    }

    void choose()
    {
        // at() would throw on an empty list, which is why the button is enabled only when there
        // are periods. The period is stored before the response tells the caller to use it.
        GCPV = QCPV.at(periods_.current());
        setResponse(Response::completed);
    }

    // A reference to the caller's record, which must outlive the window.
    GCPVRecord& GCPV;
    std::vector<GCPVRecord> QCPV;
    QueueList periods_;
};

// Browses the open calendar rows one by one. Unlike the picker it does not merge the agreements
// that share a period, and it shows the agreement of the row above the list.
class CalendarList : public Procedure {
public:
    explicit CalendarList(Context& context) : Procedure(context, "Vorn1:SlcCPVa")
    {
        // The same condition as in the picker's query, so both lists agree on what is open.
        calendar_.setFilter(CPVRecord::isOpen);
        // Both joins match on the agreement's code: one brings the code and the other the
        // description, for the two displays in layout().
        calendar_.join(CNV.CONVENIO, {{CNV.CONVENIO, CPV.CONVENIO}});
        calendar_.join(CNV.DESCRIPCION, {{CNV.CONVENIO, CPV.CONVENIO}});
    }

private:
    Control layout() override
    {
        const std::vector<BrowseColumn> columns{
            {"Año", CPV.ANO, "@s4", "Periodo"},
            {"Mes", CPV.MES, "@s2", "Periodo"},
            {"Periodo", CPV.PERIODO, "@s2", "Periodo"},
            {"Descripcion", CPV.DESCRIPCION, "@s30"},
            {"Estado", CPV.ESTADO, "@s1"},
            {"Fecha Inicial", CPV.F_INI, "@d6.", "Fecha"},
            {"Fecha Final", CPV.F_FIN, "@d6.", "Fecha"},
            {"Mensaje", CPV.MENSAJE, "@s60"},
        };
        // Whatever its prompt says, the locator goes by the first column of the order.
        const auto seekAgreement = [this](const Value& code) { calendar_.seek(CPV.CONVENIO, code); };
        return window(title,
            row(display(CNV.CONVENIO, {}, "@s12"), display(CNV.DESCRIPCION, {}, "@s30").stretch(1)),
            sheet("?CURRENTTAB", tab("Por Período",
                row(calendar_.locator("?CPV:ANO", "Año :", "@s20", seekAgreement).tip("Año de Proceso").secured(true),
                    entry(CPV.MES, "Mes:").tip("Mes de Proceso"),
                    entry(CPV.PERIODO, "Periodo:").tip("Periodo de Proceso"),
                    spacer()))),
            calendar_.list("?BROWSE:1", columns).first(),
            buttons(calendar_.selectButton("?Select:2"), closeButton("Salir"), helpButton()));
    }

    File<CNVRecord>& CNV = useTable();
    File<CPVRecord>& CPV = useTable();
    // Built from CPV, so it must be declared after it: members are initialized in the order of
    // their declaration.
    BrowseClass calendar_{*this, CPV};
};

} // namespace

Response WinCPVa(Context& context, GCPVRecord& GCPV)
{
    return BillingPeriodPicker(context, GCPV).run();
}

Response SlcCPVa(Context& context)
{
    return CalendarList(context).run();
}

} // namespace vorn
