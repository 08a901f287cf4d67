/*
 * Turns a policy into accounts and amounts: one CUMA matrix is chosen, and its CUED rows are read
 * in ITEM order into QCUED. Each side keeps a running total of percentages, so a row's amount
 * depends on the rows of its side before it. QCUED is shared through the context and refilled by
 * each call.
 */
#include "suite/policies.h"

#include "dictionary/context.h"
#include "dictionary/posting_policies.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace vorn {
namespace {

// Hands out a value by percentages. Rounding the running total instead of each share loses no cent.
class Shares {
public:
    explicit Shares(Amount value) : value_(value) {}

    // For 1.00 at 33.33, 33.33 and 33.34 percent the totals are 0.33, 0.67 and 1.00, so the shares
    // are 0.33, 0.34 and 0.33.
    Amount next(Decimal percent)
    {
        const Amount before = handedOut();
        percent_ += percent;
        return handedOut() - before;
    }

private:
    Amount handedOut() const { return rounded(Decimal(value_) * percent_, 100, Decimal::Places::cents); }

    Amount value_;
    Decimal percent_ = 0;
};

std::int64_t findMatrix(Context& context, std::string_view policy, std::string_view transaction, Amount value)
{
    // A matrix for the transaction itself beats one with a blank TRANS, even if the latter has a
    // higher minimum; then the highest minimum reached wins.
    return context.db
        .scalar("SELECT NROCUMA FROM CUMA WHERE COMPANIA = ? AND POLCONTABLE = ? AND TRANS IN (?, '') "
                "AND VALORMINIMO <= ? ORDER BY TRANS DESC, VALORMINIMO DESC, NROCUMA LIMIT 1",
            {context.GLO.CIAUSR, policy, transaction, value.absolute()})
        .integer();
}

} // namespace

std::int64_t OVERCUMA(Context& context, std::string_view policy, std::string_view transaction, Amount value)
{
    // Cleared before the search, so that no matrix leaves no rows from an earlier call.
    context.QCUED.clear();
    const std::int64_t matrix = findMatrix(context, policy, transaction, value);
    if (matrix == 0)
        return 0;

    Shares debits(value);
    Shares credits(value);
    auto& CUED = context.file<CUEDRecord>();
    CUED.select("WHERE COMPANIA = ? AND NROCUMA = ? ORDER BY ITEM", {context.GLO.CIAUSR, matrix});
    while (CUED.nextRow()) {
        const bool debit = equalsIgnoringCase(CUED.TIPO, "DB");
        // A row that makes no line has no part in the balance of the two sides.
        Shares alone(value);
        Shares& shares = CUED.CUENTA.blank() ? alone : debit ? debits : credits;
        context.QCUED.push_back(
            {upper(CUED.TPASIENTO), CUED.CUENTA, debit ? "DB" : "CR", shares.next(Decimal(CUED.PORCENTAJE))});
    }
    return matrix;
}

} // namespace vorn
