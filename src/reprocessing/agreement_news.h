// Making an agreement's news of one billing period from the voucher lines that carry the agreement.
#pragma once

#include "dictionary/billing.h"

#include "platform/sql/connection.h"

#include <functional>
#include <optional>

namespace vorn {

class Context;

struct NewsOptions {
    bool copiesThirdParty = false;
    bool tracesStatements = false; // in the run log
    // Told of each line twice: as it is loaded, and as its news is added. Must not use the database.
    std::function<void(const std::string& text, int percent)> showProgress;
};

struct NewsMade {
    bool saved = false;
    std::size_t news = 0;            // when saved
    std::string reason;              // when not: what the database said, or the first line logged
    std::optional<SqlError> refusal; // when the database refused the transaction itself
};

// Replaces, in one transaction, the news of the user's company that were made from lines. Whatever fails is
// told in the run log, and then nothing changes.
NewsMade regenerateNews(
    Context& context, std::string_view agreement, const GCPVRecord& period, const NewsOptions& options);

// SQL that selects the rows of this period in CPV or NVNV.
std::string inBillingPeriod(std::string_view table, const GCPVRecord& period);

// The year, month and period that stand in a row from `firstColumn` on, in capitals.
GCPVRecord billingPeriodIn(const std::vector<Value>& row, std::size_t firstColumn);

} // namespace vorn
