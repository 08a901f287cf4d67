#include "reprocessing/reprocessing_run.h"

#include "conventions/carriers.h"
#include "conventions/parameters.h"
#include "conventions/run_log.h"
#include "conventions/transactions.h"
#include "dictionary/context.h"
#include "platform/classes/error_class.h"
#include "platform/runtime/text.h"
#include "reprocessing/year_boundary.h"
#include "suite/voucher_totals.h"

namespace vorn {

RebuildMethod configuredMethod(Context& context)
{
    const auto method = static_cast<RebuildMethod>(numberOf(context, parameters::ejecuta));
    const bool known = method == RebuildMethod::rollUp || method == RebuildMethod::storedProcedure;
    return known ? method : RebuildMethod::reposting;
}

namespace {

// How many lines there are from the first of these periods to the last.
std::size_t countLines(Context& context, const std::vector<LedgerPeriod>& periods)
{
    if (periods.empty())
        return 0;
    const LedgerPeriod& first = periods.front();
    const LedgerPeriod& last = periods.back();
    const std::string statement =
        sql("SELECT COUNT(*) FROM MCH WHERE COMPANIA = {} AND (ANO, MES) BETWEEN ({}, {}) AND ({}, {})",
            first.company, first.year, first.month, last.year, last.month);
    return WDUM(context).scalar(statement).integer();
}

} // namespace

ReprocessingRun::ReprocessingRun(Context& context, ReprocessingPlan plan, RunProgress::Show show)
    : context_(context), plan_(std::move(plan)), progress_(std::move(show))
{
    if (plan_.balances == RebuildMethod::reposting)
        lineCount_.expected = countLines(context, plan_.periods);
}

bool ReprocessingRun::process(const LedgerPeriod& period)
{
    constexpr std::size_t reportedAccountWidth = 15;

    linesLeftOut_.clear();
    try {
        if (!processInTransaction(period)) {
            stopAt(period);
            return false;
        }
    } catch (const SqlError& error) {
        stopAt(period);
        report(error); // last, for the user may take long to read it, or end the program there
        return false;
    }

    if (plan_.balances)
        lastRebuilt_ = period;
    for (MissingAccount line : linesLeftOut_) {
        line.CUENTA.resize(left(line.CUENTA, reportedAccountWidth).size());
        context_.QCUEFALTA.push_back(std::move(line));
    }
    return true;
}

bool ReprocessingRun::processInTransaction(const LedgerPeriod& period)
{
    step_ = plan_.balances ? Step::rebuilding : Step::totalling;
    const auto transaction = LOGOUT(context_, {"MCP", "MCH", "SAC"});
    if (!transaction)
        return false;
    if (plan_.balances)
        rebuild(scopeOf(period));
    if (plan_.totals)
        total(period);
    transaction->commit();
    return true;
}

void ReprocessingRun::stopAt(const LedgerPeriod& period)
{
    linesLeftOut_.clear();
    closingMessage_ = fmt::format(
        "El proceso se detuvo en el periodo {} {}, que quedó como estaba.", period.year, period.month);
    try {
        if (lastRebuilt_)
            finishCarrying(*lastRebuilt_);
    } catch (const SqlError& error) {
        logSqlError(context_, error);
        closingMessage_ += "\nRepita el proceso: faltan por actualizar los saldos iniciales que le siguen.";
    }
}

// A period carries its balances only as far as the next one of the run, and leaves the rest to that one.
void ReprocessingRun::finishCarrying(const LedgerPeriod& period)
{
    Transaction transaction = beginSave(context_.db, period.company);
    BalanceWatcher unwatched;
    carryForward(context_, {context_.db, period}, {}, unwatched);
    transaction.commit();
}

bool ReprocessingRun::opensNextYear(const LedgerPeriod& period) const
{
    return plan_.opensNextYear && period.monthNumber() >= 12;
}

void ReprocessingRun::rebuild(const RebuildScope& scope)
{
    if (plan_.regroupsJanuary)
        progress_.announce(rebuildingText(scope.period));

    if (plan_.regroupsJanuary && scope.period.monthNumber() == 1) {
        step_ = Step::regrouping;
        regroupJanuary(context_, scope.period);
    }
    if (!opensNextYear(scope.period)) {
        applyMethod(scope);
    } else {
        // The carry into next January is left to the year-end step.
        RebuildScope withinTheYear = scope;
        const std::string nextJanuary = scope.period.nextJanuary().digits();
        if (withinTheYear.nextRebuilt.empty() || withinTheYear.nextRebuilt > nextJanuary)
            withinTheYear.nextRebuilt = nextJanuary;
        applyMethod(withinTheYear);
        step_ = Step::yearEnd;
        openNextYear(context_, scope, progress_);
    }
    step_ = Step::rebuilding;
}

void ReprocessingRun::applyMethod(const RebuildScope& scope)
{
    step_ = Step::rebuilding;
    switch (*plan_.balances) {
    case RebuildMethod::rollUp:
        return rollUp(context_, scope, progress_);
    case RebuildMethod::storedProcedure:
        step_ = Step::storedProcedure;
        return callStoredRebuild(context_, scope);
    case RebuildMethod::reposting:
        linesLeftOut_ = repost(context_, scope, progress_, lineCount_);
    }
}

void ReprocessingRun::total(const LedgerPeriod& period)
{
    step_ = Step::totalling;
    const auto& [company, year, month] = period;
    if (isOn(context_, parameters::totalizar)) {
        progress_.announce(fmt::format("Totalizando Movimientos del Periodo : {}  {}", year, month));
        return WDUM(context_).send(sql("CALL SP_TotalizarMCP({},{},{})", company, year, month));
    }

    PeriodTotals totals(context_.db, period, {.wholeUnits = isOn(context_, parameters::roundMCH)});
    progress_.begin("Comprobante : ", totals.vouchers().size());
    totals.addLines([this](const PeriodTotals::Voucher& voucher) {
        progress_.row(voucher.type + " Documento : " + voucher.number);
    });
    totals.save();
}

RebuildScope ReprocessingRun::scopeOf(const LedgerPeriod& period) const
{
    for (const LedgerPeriod& planned : plan_.periods)
        if (planned.digits() > period.digits())
            return {period, planned.digits()};
    return {period};
}

void ReprocessingRun::report(const SqlError& error) const
{
    Screen& screen = context_.screen;
    if (error.kind() == SqlError::Kind::connectionLost)
        return context_.errors.throwMessage(
            screen, context_.WEX.PROCESO.text(), ErrorMessage::connectionLost, error.what());
    switch (step_) {
    case Step::regrouping:
        screen.copyToClipboard(error.statementWithValues());
        screen.message({fmt::format("{} {} {}", error.code(), error.what(), error.statementWithValues())});
        break;
    case Step::storedProcedure:
        screen.message({error.what()});
        break;
    case Step::yearEnd:
        logSqlError(context_, error);
        [[fallthrough]];
    case Step::rebuilding:
        screen.stop(fmt::format("{} {}", error.code(), error.what()));
        break;
    case Step::totalling:
        screen.stop(error.what());
        break;
    }
}

} // namespace vorn
