/*
 * Adds up voucher lines and writes the sums into the headers, either for one voucher or for a
 * whole period. The one-voucher path sums, rounds if asked and updates inside its own transaction.
 * The period path loads all headers of the period first, streams the lines over them, then updates
 * in one batch those that differ. Both share one UPDATE and one parameter builder, so a total and
 * its control copy are always written as the same value.
 */
#include "suite/voucher_totals.h"

#include "dictionary/context.h"
#include "suite/saving.h"

namespace vorn {
namespace {

constexpr const char* updateTotals = "UPDATE MCP SET TOTALDEBITO = ?, TOTALCREDITO = ?, DEBITOSCTL = ?, "
                                     "CREDITOSCTL = ?, NROASIENTOS = ?, ASIENTOSCTL = ? "
                                     "WHERE COMPANIA = ? AND MCPCNS = ?";

// The order follows the placeholders of updateTotals: the two totals, the same two again for the
// control copy, the count twice, then the key. A change to one needs the same change to the other.
Parameters updateParameters(std::string_view company, std::string_view MCPCNS, const VoucherTotals& totals)
{
    return {totals.debits, totals.credits, totals.debits, totals.credits, totals.lines, totals.lines, company,
        MCPCNS};
}

VoucherTotals totalsAt(const RowReader& row, int column)
{
    // Reads three neighbouring columns: debits, credits and count of lines, so each SELECT must
    // keep them in that order.
    return {{Amount(row.real(column)), Amount(row.real(column + 1))}, row.value(column + 2).integer()};
}

} // namespace

VoucherTotals VoucherTotals::asStored(bool wholeUnits) const
{
    if (!wholeUnits)
        return *this;
    // Each side is rounded after summing, not line by line, so cents add up first: debits of
    // 652,105.60 become 652,106.
    return {{debits.roundedToUnits(), credits.roundedToUnits()}, lines};
}

VoucherTotals sumOfLines(Connection& db, std::string_view company, std::string_view MCPCNS)
{
    VoucherTotals sums;
    db.stream("SELECT TIPO, VALOR FROM MCH WHERE COMPANIA = ? AND MCPCNS = ?", {company, MCPCNS},
        [&](const RowReader& line) {
            sums.add(line.text(0), Amount(line.real(1)));
            ++sums.lines;
        });
    return sums;
}

VoucherTotals rewriteVoucherTotals(Context& context, std::string_view MCPCNS, TotalsOptions options)
{
    const std::string& company = context.GLO.CIAUSR;
    // Opened before the lines are read, so that the sum and the update belong to one transaction.
    Transaction transaction = beginSave(context.db, company);
    const VoucherTotals totals = sumOfLines(context.db, company, MCPCNS).asStored(options.wholeUnits);
    context.db.execute(updateTotals, updateParameters(company, MCPCNS, totals));
    transaction.commit();
    return totals;
}

void writeVoucherTotals(
    Connection& db, std::string_view company, const std::map<std::string, VoucherTotals>& byVoucher)
{
    std::vector<Parameters> updates;
    for (const auto& [MCPCNS, totals] : byVoucher)
        updates.push_back(updateParameters(company, MCPCNS, totals));
    if (!updates.empty())
        db.executeMany(updateTotals, updates);
}

PeriodTotals::PeriodTotals(Connection& db, const LedgerPeriod& period, TotalsOptions options)
    : db_(db), period_(period), options_(options)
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

// An id that is not among the headers loaded gets an empty entry, whose stored totals are 0. The
// remembered pointer stays good because a std::map does not move its entries when others are
// inserted.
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

// The totals are added to and never reset, so a second call on the same object would count every
// line twice.
void PeriodTotals::addLines(const std::function<void(const Voucher&)>& reached)
{
    db_.stream(selectLines("MCH.MCPCNS, MCH.TIPO, MCH.VALOR"), {}, [&](const RowReader& line) {
        Voucher& header = voucher(line.text(0));
        // A side that another module stored with trailing blanks counts as the journal counts it.
        const std::string_view side = clip(line.text(1));
        if (side == "DB" || side == "CR")
            header.totals.add(side, Amount(line.real(2)));
        // The count goes up for a line of any side, and `reached` runs after the voucher's first
        // line has been added, so it sees that line's amount and not the final totals.
        if (++header.totals.lines == 1 && reached)
            reached(header);
    });
}

void PeriodTotals::save() const
{
    std::vector<Parameters> changed;
    for (const auto& [id, voucher] : vouchers_) {
        const VoucherTotals totals = voucher.totals.asStored(options_.wholeUnits);
        // A header whose totals are right but whose control copy is not is rewritten too.
        if (totals != voucher.stored || totals != voucher.controlCopy)
            changed.push_back(updateParameters(period_.company, id, totals));
    }
    if (!changed.empty())
        db_.executeMany(updateTotals, changed);
}

void SP_TotalizarMCP(Context& context, const LedgerPeriod& period, TotalsOptions options)
{
    Transaction transaction = beginSave(context.db, period.company);
    PeriodTotals totals(context.db, period, options);
    totals.addLines();
    totals.save();
    transaction.commit();
}

} // namespace vorn
