// A run that rebuilds the balances or the voucher totals of some periods, each in one transaction.
#pragma once

#include "reprocessing/rebuild_methods.h"

#include <optional>

namespace vorn {

class SqlError;

enum class RebuildMethod { rollUp = 1, storedProcedure = 2, reposting };

// The one that "SAC:Ejecuta" names.
RebuildMethod configuredMethod(Context& context);

struct ReprocessingPlan {
    std::vector<LedgerPeriod> periods;     // in order
    std::optional<RebuildMethod> balances; // none leaves them alone
    bool regroupsJanuary = false;          // with the balances, January keeps one row for each key, and each
                                           // period is named as it begins
    bool opensNextYear = false;            // with the balances, December and month 13 open next January
    bool totals = false;
};

class ReprocessingRun {
public:
    ReprocessingRun(Context& context, ReprocessingPlan plan, RunProgress::Show show);

    // Each period of the plan in turn. One that fails is rolled back, the user is told why, and the run must
    // end there.
    bool process(const LedgerPeriod& period);
    // "Proceso Terminado", or words that name the period that failed.
    const std::string& closingMessage() const { return closingMessage_; }

private:
    enum class Step { regrouping, storedProcedure, rebuilding, yearEnd, totalling };

    bool processInTransaction(const LedgerPeriod& period);
    void stopAt(const LedgerPeriod& period);
    void finishCarrying(const LedgerPeriod& period);
    bool opensNextYear(const LedgerPeriod& period) const;
    void rebuild(const RebuildScope& scope);
    void applyMethod(const RebuildScope& scope);
    void total(const LedgerPeriod& period);
    RebuildScope scopeOf(const LedgerPeriod& period) const;
    void report(const SqlError& error) const;

    Context& context_;
    const ReprocessingPlan plan_;
    RunProgress progress_;
    LineCount lineCount_;
    Step step_ = Step::rebuilding;
    std::optional<LedgerPeriod> lastRebuilt_;
    std::vector<MissingAccount> linesLeftOut_;
    std::string closingMessage_ = "Proceso Terminado";
};

} // namespace vorn
