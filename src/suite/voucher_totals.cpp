#include "suite/voucher_totals.h"

#include "dictionary/context.h"
#include "suite/saving.h"

namespace vorn {
namespace {

std::string updateTotals(bool withLineCount)
{
    return fmt::format("UPDATE MCP SET TOTALDEBITO = ?, TOTALCREDITO = ?, DEBITOSCTL = ?, CREDITOSCTL = ?{} "
                       "WHERE COMPANIA = ? AND MCPCNS = ?",
        withLineCount ? ", NROASIENTOS = ?, ASIENTOSCTL = ?" : "");
}

Parameters updateParameters(
    std::string_view company, std::string_view MCPCNS, const VoucherTotals& totals, bool withLineCount)
{
    Parameters parameters{totals.debits, totals.credits, totals.debits, totals.credits};
    if (withLineCount)
        parameters.insert(parameters.end(), 2, totals.lines);
    parameters.insert(parameters.end(), {company, MCPCNS});
    return parameters;
}

VoucherTotals totalsAt(const RowReader& row, int column)
{
    return {{Amount(row.real(column)), Amount(row.real(column + 1))}, row.value(column + 2).integer()};
}

} // namespace

VoucherTotals rewriteVoucherTotals(Context& context, std::string_view MCPCNS, TotalsOptions options)
{
    const std::string& company = context.GLO.CIAUSR;
    Transaction transaction = beginSave(context.db, company);

    VoucherTotals totals;
    context.db.stream("SELECT TIPO, VALOR FROM MCH WHERE COMPANIA = ? AND MCPCNS = ?", {company, MCPCNS},
        [&](const RowReader& line) {
            totals.add(line.text(0), Amount(line.real(1)));
            ++totals.lines;
        });
    if (options.wholeUnits) {
        totals.debits = totals.debits.roundedToUnits();
        totals.credits = totals.credits.roundedToUnits();
    }

    context.db.execute(
        updateTotals(options.countLines), updateParameters(company, MCPCNS, totals, options.countLines));
    transaction.commit();
    return totals;
}

PeriodTotals::PeriodTotals(Connection& db, const LedgerPeriod& period) : db_(db), period_(period)
{
    db.stream("SELECT MCPCNS, COMPROBANTE, DOCUMENTO, TOTALDEBITO, TOTALCREDITO, NROASIENTOS, "
              "DEBITOSCTL, CREDITOSCTL, ASIENTOSCTL FROM MCP WHERE " +
            period.condition("MCP"),
        {}, [&](const RowReader& header) {
            vouchers_.emplace(header.text(0),
                Voucher{
                    .type = std::string(header.text(1)),
                    .number = std::string(header.text(2)),
                    .stored = totalsAt(header, 3),
                    .controlCopy = totalsAt(header, 6),
                });
        });
}

PeriodTotals::Voucher& PeriodTotals::voucher(std::string_view MCPCNS)
{
    // The lines of a voucher mostly come together.
    if (!lastFound_ || lastFound_->first != MCPCNS)
        lastFound_ = &*vouchers_.try_emplace(std::string(MCPCNS)).first;
    return lastFound_->second;
}

std::string PeriodTotals::selectLines(std::string_view columns) const
{
    // For SQLite's sake, CROSS JOIN starts from the period's headers, and the term that is always true goes
    // on by the key that has a voucher's lines in the order in which they are stored.
    return fmt::format("SELECT {} FROM MCP CROSS JOIN MCH WHERE {} AND MCH.COMPANIA = MCP.COMPANIA "
                       "AND MCH.MCPCNS = MCP.MCPCNS AND MCH.NROASIENTO >= ''",
        columns, period_.condition("MCP"));
}

void PeriodTotals::addLines(const std::function<void(const Voucher&)>& reached)
{
    db_.stream(selectLines("MCH.MCPCNS, MCH.TIPO, MCH.VALOR"), {}, [&](const RowReader& line) {
        Voucher& header = voucher(line.text(0));
        // A side that another module stored with trailing blanks counts as the journal counts it.
        const std::string_view side = clip(line.text(1));
        if (side == "DB" || side == "CR")
            header.totals.add(side, Amount(line.real(2)));
        if (++header.totals.lines == 1 && reached)
            reached(header);
    });
}

void PeriodTotals::save() const
{
    std::vector<Parameters> changed;
    for (const auto& [id, voucher] : vouchers_)
        if (voucher.totals != voucher.stored || voucher.totals != voucher.controlCopy)
            changed.push_back(updateParameters(period_.company, id, voucher.totals, true));
    if (!changed.empty())
        db_.executeMany(updateTotals(true), changed);
}

void SP_TotalizarMCP(Context& context, const LedgerPeriod& period)
{
    Transaction transaction = beginSave(context.db, period.company);
    PeriodTotals totals(context.db, period);
    totals.addLines();
    totals.save();
    transaction.commit();
}

} // namespace vorn
