// What the rebuild windows share: a start period, the open periods from there on with their marks (QCPC), and
// the buttons that mark and process them.
#pragma once

#include "conventions/period_lookup.h"
#include "platform/classes/list_box.h"
#include "suite/ledger_period.h"

namespace vorn {

class PeriodsWindow : public Procedure {
public:
    PeriodsWindow(Context& context, std::string identity);

protected:
    // "Procesar Marcados" or "Todos".
    enum class Selection { marked, all };

    // The pieces of the layout.
    Control startPeriodEntry();
    Control closingDateDisplay();
    Control periodList(Picture month = "@s2");
    Control periodButtons();

    // Starts with no period and an empty list.
    bool prepare() override;
    // The "..." button: chooses the start period and loads the list.
    virtual void takeStartPeriod();
    // SQL that a row of CPC must also meet to be listed.
    virtual std::string listedWhen() const { return "1 = 1"; }
    virtual void reportListFailure(const std::string& text) const { context.screen.stop(text); }
    // Whether the two buttons that process are shown; asked when the window opens and after each load.
    virtual bool canProcess() const;
    virtual void process(Selection selection) = 0;

    std::vector<LedgerPeriod> selectedPeriods(Selection selection) const;
    // Makes each selected period the working one while `work` does it, and takes its mark off if that is what
    // selected it. Stops when `work` answers false. The working period is the start period again afterwards.
    void processEach(Selection selection, const std::function<bool(const LedgerPeriod&)>& work);
    // Clears the bar, and closes the window after "Todos".
    void finish(Selection selection);

    PeriodLookup startPeriod_;
    bool offersProcessing_ = true;

private:
    void loadPeriods();
    void showPeriods();
    void setMarks(const std::function<bool(bool)>& newMark);

    QueueList periods_;
};

} // namespace vorn
