// What a rebuild does where one year ends and the next begins. Both need the caller's transaction.
#pragma once

#include "reprocessing/run_progress.h"
#include "suite/period_balances.h"

namespace vorn {

// Leaves January with one row for each balance key, and nothing in it but the key and its balance.
void regroupJanuary(Context& context, const LedgerPeriod& january);

// Opens next January with December's closing balances plus month 13's debits less its credits. January's own
// movements stay. A year without periods of the company is left without balances.
void openNextYear(Context& context, const RebuildScope& scope, RunProgress& progress);

} // namespace vorn
