// The three ways of rebuilding a period's balances. They differ in which lines count and in what they show;
// all need the caller's transaction.
#pragma once

#include "dictionary/globals.h"
#include "reprocessing/run_progress.h"
#include "suite/period_balances.h"

namespace vorn {

// "Reconstruyendo Saldos del Periodo 2025 03 ..."
std::string rebuildingText(const LedgerPeriod& period);

// Every line of the period feeds exactly the accounts that CUZ lists for it.
void rollUp(Context& context, const RebuildScope& scope, RunProgress& progress);

void callStoredRebuild(Context& context, const RebuildScope& scope);

// The lines of the period's vouchers are posted again, and the vouchers totalled on the way. A line whose
// account is not in the chart is left out of both, and answered. The bar counts the lines of the whole run.
struct LineCount {
    std::size_t done = 0;
    std::size_t expected = 0;
};
std::vector<MissingAccount> repost(
    Context& context, const RebuildScope& scope, RunProgress& progress, LineCount& count);
// " Creando Saldos  202503 ", which each line's account follows.
std::string repostingText(const LedgerPeriod& period);
// Those lines, read before they are posted again.
std::vector<MissingAccount> linesOfMissingAccounts(Context& context, const LedgerPeriod& period);

} // namespace vorn
