// How a window chooses its accounting period, and with it the closing date.
#pragma once

#include "conventions/procedure.h"
#include "dictionary/ledger_settings.h"
#include "suite/period_guard.h"

namespace vorn {

// The period's row is left in the CPC buffer.
class PeriodLookup {
public:
    PeriodLookup(Procedure& window, TextField& year, TextField& month, Callee list);

    // No period, and nothing in the buffer: the first month typed then opens the list.
    void clear();
    // For the month's entry: looks in the company and year of the buffer, and takes back the month alone.
    Lookup monthLookup();
    // The "..." button's work. Whatever the user answers, the year becomes the buffer's.
    bool choose();
    // Sets GLO:FCIERRE, and tells the user when the company has none.
    void readClosingDate(std::string caption = {}, MessageIcon icon = MessageIcon::information);

private:
    Procedure& window_;
    File<CPCRecord>& CPC;
    TextField& year_;
    TextField& month_;
    Callee list_;
};

// Sets GLO:FCIERRE to the company's closing date; when there is none, to 31 December of `year`, and answers
// false.
bool readClosingDate(Context& context, std::string_view year);

// Whether the period may take work (suite/period_guard.h). When not, the user is first told why.
bool periodTakesWork(Procedure& window, const LedgerPeriod& period);

} // namespace vorn
