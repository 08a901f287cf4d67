// Rewriting the totals of voucher headers, and their control copies, from the lines. All throw SqlError.
#pragma once

#include "suite/ledger_period.h"
#include "suite/movements.h"

#include <functional>
#include <map>

namespace vorn {

struct VoucherTotals : Movement {
    std::int64_t lines = 0;
    bool operator==(const VoucherTotals&) const = default;

    // What a header holds of these sums: whole units when "MCH:RoundMCH" asks for them, for all four
    // totals alike. The count of lines is never rounded.
    VoucherTotals asStored(bool wholeUnits) const;
};

struct TotalsOptions {
    bool wholeUnits = false; // as "MCH:RoundMCH" asks
};

// The exact sums of one voucher's lines, every line that is not "DB" a credit, and their count.
VoucherTotals sumOfLines(Connection& db, std::string_view company, std::string_view MCPCNS);

// Of one voucher of the user's company: the four totals and the count of lines with its control copy.
// Answers what it wrote, and leaves the buffer of MCP as it is.
VoucherTotals rewriteVoucherTotals(Context& context, std::string_view MCPCNS, TotalsOptions options = {});

// Writes each voucher's totals as they are given into its header of the company. Needs the caller's
// transaction.
void writeVoucherTotals(
    Connection& db, std::string_view company, const std::map<std::string, VoucherTotals>& byVoucher);

// The vouchers of a period, whose totals start at 0, are added up in memory, and are written back only where
// they differ. Needs the caller's transaction.
class PeriodTotals {
public:
    struct Voucher {
        std::string type;
        std::string number;
        VoucherTotals totals;
        VoucherTotals stored;
        VoucherTotals controlCopy;
    };

    PeriodTotals(Connection& db, const LedgerPeriod& period, TotalsOptions options = {});

    const std::map<std::string, Voucher>& vouchers() const { return vouchers_; }
    Voucher& voucher(std::string_view MCPCNS);
    // The statement that selects these columns of MCH for all the vouchers' lines.
    std::string selectLines(std::string_view columns) const;

    // Counts every line, and adds up those that are "DB" or "CR". `reached` hears once of each voucher met.
    void addLines(const std::function<void(const Voucher&)>& reached = {});
    void save() const;

private:
    Connection& db_;
    LedgerPeriod period_;
    TotalsOptions options_;
    std::map<std::string, Voucher> vouchers_; // by id, the order in which they are quickest to rewrite
    std::pair<const std::string, Voucher>* lastFound_ = nullptr;
};

// Totals every voucher of the period, in one transaction.
void SP_TotalizarMCP(Context& context, const LedgerPeriod& period, TotalsOptions options = {});

} // namespace vorn
