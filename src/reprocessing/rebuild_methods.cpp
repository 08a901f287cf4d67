#include "reprocessing/rebuild_methods.h"

#include "conventions/carriers.h"
#include "conventions/parameters.h"
#include "dictionary/context.h"
#include "suite/voucher_totals.h"

#include <map>
#include <unordered_set>

namespace vorn {
namespace {

// The text of each step that a method shows, with places for the year and the month.
using StepTexts = std::map<BalanceStep, std::string_view>;

const StepTexts rollUpTexts{
    {BalanceStep::readingIndices, " Cargando Referencias{}{} "},
    {BalanceStep::readingAccountIndices, " Cargando Referencias Contables {}{} "},
    {BalanceStep::readingFeeds, " Cargando Cuentas {}{} "},
    {BalanceStep::readingLines, " Cargando Movimiento Contable Periodo: {}{} Cuenta: "},
    {BalanceStep::readingBalances, " Cargando Saldos  Periodo: {}  {} Cuenta: "},
    {BalanceStep::feeding, " Calculando Saldos  Periodo: {}  {} Cuenta: "},
    {BalanceStep::writingBalances, " Actualizando Saldos Periodo: {} {} Cuenta: "},
    {BalanceStep::readingNextMonth, " Cargando Saldos  Periodo: {}{} Cuenta: "},
    {BalanceStep::carrying, " Actualizando Saldos Iniciales Periodo: {}  {} Cuenta: "},
};

const StepTexts repostingTexts{{BalanceStep::readingBalances, " Cerrando Saldos  {}{} "}};

class StepsShown : public BalanceWatcher {
public:
    StepsShown(RunProgress& progress, const StepTexts& texts) : progress_(progress), texts_(texts) {}

    void begin(BalanceStep step, const LedgerPeriod& period, std::size_t rows) override
    {
        shown_ = texts_.contains(step);
        if (shown_)
            progress_.begin(fmt::format(fmt::runtime(texts_.at(step)), period.year, period.month), rows);
    }

    void row(std::string_view subject) override
    {
        if (shown_)
            progress_.row(subject);
    }

private:
    RunProgress& progress_;
    const StepTexts& texts_;
    bool shown_ = false;
};

std::unordered_set<std::string> accountsInChart(Context& context, std::string_view company)
{
    std::unordered_set<std::string> accounts;
    WAD(context).stream(sql("SELECT CUENTA FROM CUE WHERE COMPANIA = {}", company),
        [&](const RowReader& account) { accounts.emplace(account.text(0)); });
    return accounts;
}

} // namespace

std::string rebuildingText(const LedgerPeriod& period)
{
    return fmt::format("Reconstruyendo Saldos del Periodo {} {} ...", period.year, period.month);
}

std::string repostingText(const LedgerPeriod& period)
{
    return fmt::format(" Creando Saldos  {} ", period.digits());
}

void rollUp(Context& context, const RebuildScope& scope, RunProgress& progress)
{
    StepsShown steps(progress, rollUpTexts);
    rebuildBalances(context, scope, sumLines(context.db, scope.period, steps), OwnAccount::whenListed, steps);
}

void callStoredRebuild(Context& context, const RebuildScope& scope)
{
    const auto& [company, year, month] = scope.period;
    WDUM(context).send(
        sql("CALL SP_Reconstruir_Saldos({},{},{},{})", company, year, month, scope.nextRebuilt));
}

std::vector<MissingAccount> linesOfMissingAccounts(Context& context, const LedgerPeriod& period)
{
    const auto chart = accountsInChart(context, period.company);
    std::vector<MissingAccount> missing;
    WAD(context).stream(
        PeriodTotals(context.db, period).selectLines("MCH.CUENTA, MCH.COMPROBANTE, MCH.DOCUMENTO"),
        [&](const RowReader& line) {
            if (!chart.contains(std::string(line.text(0))))
                missing.push_back(
                    {std::string(line.text(0)), std::string(line.text(1)), std::string(line.text(2))});
        });
    return missing;
}

std::vector<MissingAccount> repost(
    Context& context, const RebuildScope& scope, RunProgress& progress, LineCount& count)
{
    enum { side = BalanceKey::nextColumn, amount, voucherId, voucherType, voucherNumber };
    const LedgerPeriod& period = scope.period;
    const auto chart = accountsInChart(context, period.company);

    PeriodTotals vouchers(context.db, period, {.wholeUnits = isOn(context, parameters::roundMCH)});
    progress.begin(fmt::format(" Borrando Comprobante {} ", period.digits()), vouchers.vouchers().size());
    for (const auto& [id, voucher] : vouchers.vouchers())
        progress.row(voucher.type);

    Movements lines;
    std::vector<MissingAccount> missing;
    progress.begin(repostingText(period), count.expected, count.done);
    const std::string columns =
        BalanceKey::columnList("MCH") + ", MCH.TIPO, MCH.VALOR, MCH.MCPCNS, MCH.COMPROBANTE, MCH.DOCUMENTO";
    WAD(context).stream(vouchers.selectLines(columns), [&](const RowReader& line) {
        const BalanceKey key(line);
        ++count.done;
        progress.row(key.account());
        if (!chart.contains(std::string(key.account())))
            return missing.push_back({std::string(key.account()), std::string(line.text(voucherType)),
                std::string(line.text(voucherNumber))});

        Movement movement;
        movement.add(line.text(side), Amount(line.real(amount)));
        lines[key] += movement;
        VoucherTotals& totals = vouchers.voucher(line.text(voucherId)).totals;
        totals += movement;
        ++totals.lines;
    });

    StepsShown steps(progress, repostingTexts);
    rebuildBalances(context, scope, lines, OwnAccount::always, steps);
    vouchers.save();
    return missing;
}

} // namespace vorn
