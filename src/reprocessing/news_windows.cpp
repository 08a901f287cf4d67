// The windows from which the agreement news of a billing period are made.
#include "conventions/carriers.h"
#include "conventions/procedure.h"
#include "conventions/run_log.h"
#include "platform/runtime/text.h"
#include "reprocessing/agreement_news.h"
#include "reprocessing/procedures.h"

#include <algorithm>
#include <set>

namespace vorn {
namespace {

constexpr const char* title = "Generación de Novedades de Convenios";

struct NewsLocals : Record {
    VORN_RECORD(NewsLocals, "LOC");
    VORN_TEXT(ANO, 4);
    VORN_TEXT(MES, 2);
    VORN_TEXT(PERIODO, 2);
    VORN_TEXT(DSC, 60);
    VORN_INTEGER(TREG);

    // The values go in the order year, month, period, and as typed: they are not put in capitals
    // here.
    GCPVRecord period() const
    {
        GCPVRecord period;
        period.setValues({ANO, MES, PERIODO});
        return period;
    }
};

// One row of the window's list with its tick. The period is kept as a record beside the cells that
// display it, so that generate() need not read it back from them.
struct ListedAgreement {
    std::string CONVENIO;
    GCPVRecord period;
    Row details; // the cells after the agreement's code
    bool MARCA = false;

    ListRow shown() const
    {
        // The first cell stays empty for the box drawn as its icon. With the code and nine details
        // that makes eleven cells, one for each column in NewsWindow::layout().
        ListRow row{.cells = {"", CONVENIO}, .marked = MARCA};
        row.cells.insert(row.cells.end(), details.begin(), details.end());
        // The styles must be sized before front() is used, which needs at least one element.
        row.styles.resize(row.cells.size());
        row.styles.front().icon = MARCA ? "BoxOn.ico" : "BoxOff.ico";
        return row;
    }
};

std::vector<ListedAgreement> agreementsOpenIn(Context& context, const GCPVRecord& period)
{
    // The order of the columns counts: billingPeriodIn() reads year, month and period from cell 2
    // on, and everything after the code goes to the list in this order.
    const std::string statement =
        fmt::format("SELECT CPV.CONVENIO, CNV.DESCRIPCION, CPV.ANO, CPV.MES, CPV.PERIODO, CPV.DESCRIPCION, "
                    "CPV.MES_CONTABLE, CPV.F_INI, CPV.F_FIN, CPV.F_CIERRE "
                    "FROM CPV JOIN CNV ON CNV.CONVENIO = CPV.CONVENIO WHERE {} AND {} ORDER BY CPV.CONVENIO",
            inBillingPeriod("CPV", period), CPVRecord::isOpen);

    std::vector<ListedAgreement> agreements;
    std::set<std::string> listed;
    for (const Row& row : WQBS(context).rows(statement)) {
        // Codes are compared in capitals: "ab1" and "AB1" give one entry, with the details of the
        // row that came first, so that an agreement is not made twice in a run.
        if (const auto [code, isNew] = listed.insert(upper(row[0].text())); isNew)
            agreements.push_back({*code, billingPeriodIn(row, 2), Row(row.begin() + 1, row.end())});
    }
    return agreements;
}

// Lists the agreements of a period, and makes the news of those ticked.
class NewsWindow : public Procedure {
public:
    explicit NewsWindow(Context& context) : Procedure(context, "Vorn1:WinGenNVNV")
    {
        // The list is filled from QCPV in order, so the number of a list row is also its index
        // there. The list holds copies, and must be filled again after a change.
        agreements_.onMark([this](int row) {
            QCPV.at(row).MARCA = !QCPV.at(row).MARCA;
            showAgreements();
        });
    }

private:
    Control layout() override
    {
        const std::vector<ListColumn> columns{
            {.picture = "@s1"},
            {.header = "Convenio", .picture = "@s20"},
            {.header = "Descripción", .picture = "@s60"},
            {.header = "Año", .picture = "@s4"},
            {.header = "Mes", .picture = "@s2"},
            {.header = "Periodo", .picture = "@s2"},
            {.header = "Descripción", .picture = "@s60"},
            {.header = "Mes Contable", .picture = "@s2"},
            {.header = "Fecha Inicial",
                .picture = "@d6.",
                .cells = Alignment::right,
                .heading = Alignment::left},
            {.header = "Fecha Final",
                .picture = "@d6.",
                .cells = Alignment::right,
                .heading = Alignment::left},
            {.header = "Fecha Cierre", .picture = "@d6."},
        };
        return window(title,
            row(entry(LOC.ANO, "Periodo :").lookup(yearLookup()).onAccept([this] { takePickedPeriod(); })
                    .chosenWith(LOC.PERIODO),
                entry(LOC.MES).chosenWith(LOC.PERIODO),
                entry(LOC.PERIODO).beside(button("?CallLookup", "...", [this] { choosePeriod(); })),
                spacer()),
            sheet("?Sheet1", tab("Convenios", agreements_.list("?List", columns))),
            display(LOC.DSC),
            progress(LOC.TREG),
            buttons(
                button("?Desmarcar", "Desmarcar", [this] { setMarks([](bool) { return false; }); }),
                button("?InvertirMarcas", "Invertir Marcas", [this] { setMarks(std::logical_not()); }),
                button("?Generar", "&Generar", [this] { generate(); }).icon("Aceptar.ICO").writes(),
                closeButton().named("?Salir")));
    }

    // Looks in the calendar of whichever agreement the CPV buffer holds, so the picker usually opens.
    Lookup yearLookup()
    {
        const auto find = [this](const Field&) {
            CPV.ANO = LOC.ANO;
            CPV.MES = LOC.MES;
            CPV.PERIODO = LOC.PERIODO;
            return CPV.lookupByKey(CPV.CPVLLAVE);
        };
        return {find, [this](Field&) { return openPicker(); }};
    }

    bool openPicker()
    {
        // The typed period goes in, so that the picker can open on it. If nothing is chosen, GCPV
        // still holds what was typed.
        GCPV = LOC.period();
        return dispatch([this](Context&) { return WinCPVa(context, GCPV); }) == Response::completed;
    }

    void choosePeriod()
    {
        if (openPicker())
            takePickedPeriod();
    }

    void takePickedPeriod()
    {
        // This also runs when the entry is accepted, not just after the button. Without a
        // completed response the fields and the list stay as they are.
        if (context.GlobalResponse != Response::completed)
            return;
        LOC.ANO = GCPV.ANO;
        LOC.MES = GCPV.MES;
        LOC.PERIODO = GCPV.PERIODO;

        // Emptied before the query: if that fails, the assignment does not happen, and the list
        // stays empty instead of showing the agreements of another period.
        QCPV.clear();
        announce("Cargando Convenios ... ");
        guarded([this] { QCPV = agreementsOpenIn(context, GCPV); });
        announce({});
    }

    void showAgreements()
    {
        std::vector<ListRow> rows;
        for (const ListedAgreement& agreement : QCPV)
            rows.push_back(agreement.shown());
        agreements_.fill(std::move(rows));
    }

    void announce(std::string_view text)
    {
        LOC.DSC = text;
        LOC.TREG = 0;
        // Filled again with each announcement, so ticks and agreements changed since the last one
        // appear together with the text.
        showAgreements();
        redraw();
    }

    // newMark gets the old tick and returns the new one, so one loop serves both buttons: a
    // constant false clears them all, and logical_not turns each over.
    void setMarks(const std::function<bool(bool)>& newMark)
    {
        for (ListedAgreement& agreement : QCPV)
            agreement.MARCA = newMark(agreement.MARCA);
        showAgreements();
    }

    void generate()
    {
        const Button answer = context.screen.message({.text = "Desea Realizar el Proceso?",
            .caption = "Generar",
            .icon = MessageIcon::question,
            .buttons = {Button::yes, Button::no},
            .defaultButton = Button::no});
        if (answer != Button::yes)
            return;
        if (LOC.ANO.blank() || LOC.MES.blank() || LOC.PERIODO.blank())
            return message("Defina Periodo", "Atención", MessageIcon::exclamation);
        if (std::ranges::none_of(QCPV, &ListedAgreement::MARCA))
            return message(
                "No Existen Registros Marcados para Procesar", "Atención", MessageIcon::exclamation);

        // Emptied once and not for each agreement, so that finish() shows the log of the whole
        // run.
        context.RRU.clear();
        std::vector<std::string> made;
        for (ListedAgreement& agreement : QCPV) {
            if (!agreement.MARCA)
                continue;
            const NewsMade outcome = regenerate(agreement);
            // A refusal by the database ends the run, but the agreements made before it keep their
            // new news, as each has its own transaction. A failure with only a reason goes into
            // the summary, and the next agreement is still tried.
            if (outcome.refusal) {
                tellRunFailure(context,
                    fmt::format(
                        "No se generaron las novedades del convenio {}, ni las de los convenios marcados "
                        "que le siguen.",
                        agreement.CONVENIO),
                    *outcome.refusal);
                return finish();
            }
            made.push_back(told(agreement, outcome));
        }
        message("Proceso Terminado\n\n" + join(made, "\n"), title, MessageIcon::exclamation);
        finish();
    }

    NewsMade regenerate(ListedAgreement& agreement)
    {
        // Called in the midst of the transaction, so it only sets two fields and redraws the
        // progress.
        const auto showProgress = [this](const std::string& text, int percent) {
            LOC.DSC = text;
            LOC.TREG = percent;
            redrawProgress();
        };
        // Puts the bar back to zero for this agreement, while its box still shows the tick.
        announce(fmt::format("Cargando Datos de Convenio {} ... ", agreement.CONVENIO));
        const NewsMade outcome = regenerateNews(context, agreement.CONVENIO, agreement.period,
            {.copiesThirdParty = true, .showProgress = showProgress});
        // Cleared whatever the outcome; the box changes on the screen with the next announce().
        // After a refusal the agreements that follow therefore keep their ticks.
        agreement.MARCA = false;
        return outcome;
    }

    static std::string told(const ListedAgreement& agreement, const NewsMade& outcome)
    {
        // A failed run has left the old news in place, and the text says so, with the first reason
        // noted.
        if (!outcome.saved)
            return fmt::format(
                "Convenio {}: no se pudieron generar sus novedades, y quedan las que tenía: {}. Vea "
                "el registro del proceso.",
                agreement.CONVENIO, outcome.reason);
        // One gives "novedad generada"; zero and two both take the plural. Zero is a success: the
        // period had no lines to make news from.
        return fmt::format("Convenio {}: {} {}", agreement.CONVENIO, outcome.news,
            outcome.news == 1 ? "novedad generada" : "novedades generadas");
    }

    void finish()
    {
        // Clears the text and the bar, and shows the last cleared tick, before the log is shown.
        announce({});
        showRunLog(context);
    }

    File<CPVRecord>& CPV = useTable();
    NewsLocals LOC;
    // What the picker starts from and what it answers with; takePickedPeriod() copies it to LOC.
    GCPVRecord GCPV;
    // In the order of the list's rows. Each entry has its own period, so typing another one in the
    // fields does not change what generate() makes until the list is loaded again.
    std::vector<ListedAgreement> QCPV;
    QueueList agreements_;
};

// Makes the news of every agreement that has the typed period open, and asks nothing.
class PeriodNewsWindow : public Procedure {
public:
    explicit PeriodNewsWindow(Context& context) : Procedure(context, "Vorn1:WinGenNVNV_Copy") {}

private:
    Control layout() override
    {
        return window(title,
            sheet("?Sheet1", tab("Periodo",
                row(entry(LOC.ANO, "Periodo :"), entry(LOC.MES), entry(LOC.PERIODO), spacer()))),
            buttons(
                button("?Generar", "&Generar", [this] { generate(); }).icon("Aceptar.ICO").writes(),
                closeButton().named("?Salir")));
    }

    void generate()
    {
        // The same condition as in agreementsOpenIn(), but without the join, so an agreement is
        // taken even if CNV has no row for it.
        const std::string statement =
            fmt::format("SELECT CONVENIO FROM CPV WHERE {} AND {} ORDER BY CONVENIO",
                inBillingPeriod("CPV", LOC.period()), CPVRecord::isOpen);
        // Each agreement has its own transaction, and FN_GENNVNV() returns nothing, so the loop
        // goes on after one that failed. Unlike NewsWindow, this way does not copy IDTERCERO, and
        // it writes the statements to the run log.
        for (const Row& agreement : WQBS(context).rows(statement))
            FN_GENNVNV(context, agreement[0].text(), LOC.ANO, LOC.MES, LOC.PERIODO);
    }

    NewsLocals LOC;
};

} // namespace

Response WinGenNVNV(Context& context)
{
    return NewsWindow(context).run();
}

Response WinGenNVNV_Copy(Context& context)
{
    return PeriodNewsWindow(context).run();
}

} // namespace vorn
