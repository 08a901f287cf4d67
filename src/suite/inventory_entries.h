// What an inventory movement leaves in the books. The movement and its document stand in the buffers of MVM
// and MVI, and its resolved policy in QCUED. The caller has a transaction open, which it rolls back after a
// failure.
#pragma once

#include "dictionary/vouchers.h"
#include "suite/ledger_period.h"
#include "suite/voucher_totals.h"

namespace vorn {

// The voucher into which the movements of one run go. Its batch is "INVENTARIOS".
struct InventoryVoucher {
    LedgerPeriod period;
    std::string type;
    std::string number;
    TotalsOptions totals;

    // Reads its header into the buffer of MCP, which is cleared when there is none.
    bool fetch(Context& context) const;
};

enum class PostingMode { trial, real };

// Writes a line for each row of the policy that has an account, posts them and adds them to the header's
// totals. The first movement makes the header and gives it its date, kept within the period. Leaves the
// header in the buffer of MCP and the lines in QMCH. False, with the reason in the run log, when the period
// or a detail account is missing or the lines do not balance. Throws SqlError.
bool OASIENTOSCON(Context& context, const InventoryVoucher& voucher, Date date, PostingMode mode,
    std::vector<MCHRecord>& QMCH);

// Writes the payable or the receivable of the policy's rows "CXP" or "CXC". One that the movement left before
// is brought up to date, and keeps its payments. False, with the reason in the run log, without a third
// party. Throws SqlError.
enum class Commitment { payable, receivable };
bool OASIENTOSFIN(Context& context, Commitment kind, Date date, std::string_view thirdParty);

// The id of the commitment of that kind that a movement leaves: made of the movement's key, so that posting
// it again finds the same one.
std::string commitmentId(Commitment kind, std::string_view company, std::string_view warehouse,
    std::string_view CNSMVI, std::string_view CNSMVM);

} // namespace vorn
