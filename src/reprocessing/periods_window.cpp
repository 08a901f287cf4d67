#include "reprocessing/periods_window.h"

#include "conventions/carriers.h"
#include "suite/selection_lists.h"

namespace vorn {

PeriodsWindow::PeriodsWindow(Context& context, std::string identity)
    : Procedure(context, std::move(identity)), startPeriod_(*this, GLO.ANO, GLO.MES, PABU0::SLCCPCA)
{
    periods_.onMark([this](int row) {
        ListedPeriod& period = this->context.QCPC.at(row);
        period.MARCA = !period.MARCA;
        showPeriods();
    });
}

Control PeriodsWindow::startPeriodEntry()
{
    return row(entry(GLO.ANO, "A Partir del Período :").chosenWith(GLO.MES),
        entry(GLO.MES)
            .lookup(startPeriod_.monthLookup())
            .beside(button("?CallLookup", "...", [this] { takeStartPeriod(); })),
        spacer());
}

Control PeriodsWindow::closingDateDisplay()
{
    return display(GLO.FCIERRE, "Fecha de Cierre :", "@d6.");
}

Control PeriodsWindow::periodList(Picture month)
{
    const std::vector<ListColumn> columns{
        {.header = "Año", .picture = "@n4"},
        {.header = "Mes", .picture = month},
        {.header = "Descripcion", .picture = "@s15"},
        {.header = "Marca", .picture = "@n1"},
    };
    return group("Periodos con Movimiento", periods_.list("?List1", columns));
}

Control PeriodsWindow::periodButtons()
{
    const auto offered = [this] { return offersProcessing_; };
    return buttons(button("?Button1", "Desmarcar ", [this] { setMarks([](bool) { return false; }); }),
        button("?Button2", "Invertir Marcas", [this] { setMarks(std::logical_not()); }),
        button("?Button3", "Procesar Marcados", [this] { process(Selection::marked); })
            .visibleWhen(offered)
            .writes(),
        button("?Button4", "Todos", [this] { process(Selection::all); }).visibleWhen(offered).writes(),
        closeButton());
}

bool PeriodsWindow::prepare()
{
    context.QCPC.clear();
    startPeriod_.clear();
    offersProcessing_ = canProcess();
    return true;
}

void PeriodsWindow::takeStartPeriod()
{
    startPeriod_.choose();
    loadPeriods();
    showPeriods();
    offersProcessing_ = canProcess();
}

bool PeriodsWindow::canProcess() const
{
    return !context.QCPC.empty() && !GLO.ANO.blank() && !GLO.MES.blank();
}

std::vector<LedgerPeriod> PeriodsWindow::selectedPeriods(Selection selection) const
{
    std::vector<LedgerPeriod> periods;
    for (const ListedPeriod& listed : context.QCPC)
        if (selection == Selection::all || listed.MARCA)
            periods.push_back({GLO.CIAUSR, listed.ANO, listed.MES});
    return periods;
}

void PeriodsWindow::processEach(Selection selection, const std::function<bool(const LedgerPeriod&)>& work)
{
    const LedgerPeriod start = workingPeriod(context);
    std::int64_t reached = 0;
    for (ListedPeriod& listed : context.QCPC) {
        GLO.TREG = ++reached * 100 / std::ssize(context.QCPC);
        if (selection == Selection::marked && !listed.MARCA)
            continue;

        GLO.ANO = listed.ANO;
        GLO.MES = listed.MES;
        redrawProgress();
        if (!work(workingPeriod(context)))
            break;
        if (selection == Selection::marked) {
            listed.MARCA = false;
            showPeriods();
        }
    }
    GLO.ANO = start.year;
    GLO.MES = start.month;
}

void PeriodsWindow::finish(Selection selection)
{
    GLO.TREG = 0;
    if (selection == Selection::all)
        setResponse(Response::cancelled);
}

void PeriodsWindow::loadPeriods()
{
    const std::string statement = fmt::format(
        "SELECT ANO, MES, NOMPERIODO FROM CPC WHERE CPC.COMPANIA = {} AND CPC.ANO {} CPC.MES >= {} "
        "AND CERRADO <> 1 AND {} ORDER BY CPC.ANO, CPC.MES",
        FNSQLFMT(GLO.CIAUSR), GLO.DRIVERPEGAR, FNSQLFMT(GLO.ANO + GLO.MES), listedWhen());

    context.QCPC.clear();
    try {
        for (const Row& period : WQBS(context).rows(statement))
            context.QCPC.push_back({period[0].text(), period[1].text(), period[2].text()});
    } catch (const SqlError& error) {
        reportListFailure(fmt::format("{} {}", error.code(), error.what()));
    }
}

void PeriodsWindow::showPeriods()
{
    std::vector<ListRow> rows;
    for (const auto& [year, month, name, marked] : context.QCPC)
        rows.push_back({.cells = {year, month, name, int{marked}}, .marked = marked});
    periods_.fill(std::move(rows));
}

void PeriodsWindow::setMarks(const std::function<bool(bool)>& newMark)
{
    for (ListedPeriod& period : context.QCPC)
        period.MARCA = newMark(period.MARCA);
    showPeriods();
}

} // namespace vorn
