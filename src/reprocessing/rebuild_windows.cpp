// The windows from which the account balances are rebuilt.
#include "conventions/carriers.h"
#include "reprocessing/periods_window.h"
#include "reprocessing/procedures.h"
#include "reprocessing/reprocessing_run.h"

#include <algorithm>

namespace vorn {
namespace {

constexpr const char* title = "Reconstruccion de Saldos Contables";
constexpr const char* messageCaption = "Reconstrucción de Saldos";

class BalancesWindow : public PeriodsWindow {
public:
    using PeriodsWindow::PeriodsWindow;

protected:
    void takeStartPeriod() override
    {
        PeriodsWindow::takeStartPeriod();
        startPeriod_.readClosingDate({}, MessageIcon::exclamation);
    }

    // The plan's periods are those selected, and any that the list does not show between them.
    void carryOut(Selection selection, ReprocessingPlan plan)
    {
        context.QCUEFALTA.clear();
        const std::vector<LedgerPeriod> periods = plan.periods;
        const bool rebuildsBalances = plan.balances.has_value();
        ReprocessingRun run(context, std::move(plan), [this](const std::string& text, int percent) {
            GLO.TREG = percent;
            showProgress(text);
            redrawProgress();
        });
        auto unlisted = periods.begin();
        bool completed = true;
        processEach(selection, [&](const LedgerPeriod& period) {
            for (; unlisted != periods.end() && unlisted->digits() <= period.digits(); ++unlisted)
                if (unlisted->digits() < period.digits() && !(completed = run.process(*unlisted)))
                    return false;
            meetPeriod(period);
            completed = run.process(period);
            return completed;
        });

        showProgress({});
        redraw();
        const std::vector<LedgerPeriod> notCarried = rebuildsBalances && completed
            ? periodsWithLinesPastClosingDate(db, periods)
            : std::vector<LedgerPeriod>();
        message(notCarried.empty() ? run.closingMessage() : pastClosingDate(notCarried), messageCaption,
            MessageIcon::exclamation);
        finish(selection);
        if (!context.QCUEFALTA.empty())
            call(RptCueFalta, Request::none);
    }

    // Instead of "Proceso Terminado": the run could not make their balances true.
    std::string pastClosingDate(const std::vector<LedgerPeriod>& periods) const
    {
        return fmt::format("Periodos con movimientos posteriores a la Fecha de Cierre {}: {}.\n"
                           "Sus saldos no se trasladan a los meses siguientes mientras la Fecha de Cierre no "
                           "llegue a ellos; revise los parámetros contables.",
            Picture("@d6.").format(GLO.FCIERRE.date()), namesOf(periods));
    }

    // An empty text when the run is over.
    virtual void showProgress(std::string_view text) = 0;
    // Before the period's transaction begins, so that nothing is held while the user reads.
    virtual void meetPeriod(const LedgerPeriod&) {}
};

struct RebuildLocals : Record {
    VORN_RECORD(RebuildLocals, "LOC");
    VORN_TEXT(PROCESO, 1);
    VORN_TEXT(DSCPRO, 255);
    VORN_TEXT(DSCPORCENT, 20);
};

class RebuildWindow : public BalancesWindow {
public:
    using BalancesWindow::BalancesWindow;

private:
    Control layout() override
    {
        const std::vector<Item> processes{
            {"Reconstruir Saldos", "R"}, {"Totalizar Movimientos Contables", "T"}, {"Ambos", "A"}};
        return window(title, startPeriodEntry(), closingDateDisplay(),
            dropList(LOC.PROCESO, "Proceso a Realizar :", processes), periodList(),
            group("Procesados ...", display(LOC.DSCPRO, {}, "@s80"),
                row(progress(GLO.TREG).stretch(1), display(LOC.DSCPORCENT, {}, "@s6"))),
            periodButtons());
    }

    bool prepare() override
    {
        forgetPeriods();
        return BalancesWindow::prepare();
    }

    void kill() override
    {
        forgetPeriods();
        BalancesWindow::kill();
    }

    virtual void forgetPeriods()
    {
        context.QCPC.clear();
        context.QCUEFALTA.clear();
        startPeriod_.clear();
        GLO.FCIERRE.clear();
        GLO.TREG = 0;
    }

    void process(Selection selection) override
    {
        if (LOC.PROCESO.blank())
            return refuseField(control(LOC.PROCESO), "Seleccione el Proceso a Realizar", messageCaption,
                MessageIcon::information);
        ReprocessingPlan plan{.periods = selectedPeriods(selection),
            .regroupsJanuary = true,
            .opensNextYear = true,
            .totals = LOC.PROCESO != "R"};
        if (LOC.PROCESO != "T")
            plan.balances = configuredMethod(context);
        carryOut(selection, std::move(plan));
    }

    void showProgress(std::string_view text) override
    {
        LOC.DSCPRO = text;
        LOC.DSCPORCENT = text.empty() ? "" : GLO.TREG.value().text() + " %";
    }

    RebuildLocals LOC;
};

// Looks like RebuildWindow, and neither lists nor processes anything.
class IdleRebuildWindow : public RebuildWindow {
public:
    using RebuildWindow::RebuildWindow;

private:
    bool prepare() override { return true; }
    void forgetPeriods() override {}
    void takeStartPeriod() override { startPeriod_.monthLookup().choose(GLO.MES); }
    void process(Selection) override {}
};

// The older window: only periods that have vouchers, and only by re-posting.
class RepostingWindow : public BalancesWindow {
public:
    using BalancesWindow::BalancesWindow;

private:
    Control layout() override
    {
        return window(title, startPeriodEntry(), closingDateDisplay(), periodList(),
            group("Procesados ...", display(GLO.DSCPRO), progress(GLO.TREG)), periodButtons());
    }

    std::string listedWhen() const override
    {
        return "EXISTS (SELECT 1 FROM MCP WHERE MCP.COMPANIA = CPC.COMPANIA AND MCP.ANO = CPC.ANO AND "
               "MCP.MES = CPC.MES)";
    }

    // A period whose vouchers have lost their lines is rebuilt all the same: its balances must lose them too.
    void process(Selection selection) override
    {
        const std::vector<LedgerPeriod> selected = selectedPeriods(selection);
        if (!selected.empty())
            carryOut(selection,
                {.periods = withMonthsBetween(selected),
                    .balances = RebuildMethod::reposting,
                    .opensNextYear = true});
    }

    // The list leaves out the open periods without vouchers, but their stored movements must go all the same.
    std::vector<LedgerPeriod> withMonthsBetween(std::vector<LedgerPeriod> periods)
    {
        const LedgerPeriod first = periods.front();
        const LedgerPeriod last = periods.back();
        const std::string statement =
            sql("SELECT ANO, MES FROM CPC WHERE COMPANIA = {} AND (ANO, MES) > ({}, {}) AND (ANO, MES) < "
                "({}, {}) AND CERRADO <> 1 AND NOT ",
                first.company, first.year, first.month, last.year, last.month) +
            listedWhen();
        for (const Row& period : WQBS(context).rows(statement))
            periods.push_back({first.company, period[0].text(), period[1].text()});
        std::ranges::sort(periods, {}, &LedgerPeriod::digits);
        return periods;
    }

    void showProgress(std::string_view text) override { GLO.DSCPRO = text; }

    // Each line that the period's re-posting will leave out, as it comes to the period, over the progress
    // that its posting will show.
    void meetPeriod(const LedgerPeriod& period) override
    {
        for (const MissingAccount& line : linesOfMissingAccounts(context, period)) {
            showProgress(repostingText(period) + line.CUENTA);
            redrawProgress();
            message("Error: Cuenta No existe --> " + line.CUENTA, "Error", MessageIcon::stop);
        }
    }
};

} // namespace

Response WinRecSAC(Context& context)
{
    return RebuildWindow(context, "Vorn1:WinRecSAC").run();
}

Response WinRecSACxxxx(Context& context)
{
    return IdleRebuildWindow(context, "Vorn1:WinRecSACxxxx").run();
}

Response WinRecSACCOPY(Context& context)
{
    return RepostingWindow(context, "Vorn1:WinRecSACCOPY").run();
}

} // namespace vorn
