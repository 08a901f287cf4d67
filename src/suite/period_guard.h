// Whether a period of the books may take work: a voucher, a line, a number or an amount. A closed period
// takes none, nor does a period past the company's closing date, which is as far as balances are carried.
#pragma once

#include "platform/runtime/date.h"
#include "suite/ledger_period.h"

#include <optional>

namespace vorn {

class Connection;
class Context;

enum class PeriodBar { none, closed, pastClosingDate };

// What the user is told, and under which caption.
struct PeriodRefusal {
    std::string text;
    std::string caption;
};

// The last period that a closing date lets take work, as yyyymm: its own month, or month 13 when it falls in
// December, since the closing period belongs to the year that it closes. Without a date, month 13 of `year`.
std::string lastWorkingPeriod(Date closingDate, std::string_view year);

// The company's last working period as yyyymm, for this closing date: without one, month 13 of the last year
// of its periods. Empty for a company without periods.
std::string lastWorkingPeriod(Connection& db, std::string_view company, Date closingDate);
// The same, for the closing date that the company has.
std::string lastWorkingPeriod(Connection& db, std::string_view company);

// From the period's CPC.CERRADO and the company's closing date. A closed period is told as closed first.
PeriodBar barOf(const LedgerPeriod& period, std::int64_t CERRADO, Date closingDate);

// Reads the period and the closing date in one statement. A period that the company does not have is not
// barred here: the windows that need one refuse it in their own words.
PeriodBar periodBar(Connection& db, const LedgerPeriod& period);

// The header form's words for a closed period; for one past the closing date, the inventory window's.
std::optional<PeriodRefusal> refusalOf(PeriodBar bar, const LedgerPeriod& period);

// Of these periods of one company, those past its closing date that hold lines, whose balances are therefore
// carried nowhere: all of them but the next January that the year-end carry opens.
std::vector<LedgerPeriod> periodsWithLinesPastClosingDate(
    Connection& db, const std::vector<LedgerPeriod>& periods);

// The company's periods after this one (yyyymm) that hold lines, in order.
std::vector<LedgerPeriod> periodsWithLinesAfter(
    Connection& db, std::string_view company, std::string_view period);

// SQL that keeps, of a table with COMPANIA, ANO and MES, the rows of periods that take work. Reads the
// company's closing date.
std::string periodsTakingWork(Connection& db, std::string_view table, std::string_view company);

// For a run, inside its transaction, so that a period closed meanwhile is seen: when the period takes no
// work, its run log says why, and the answer is true.
bool refusedInLog(Context& context, const LedgerPeriod& period);

// For a save, inside its transaction, so that a period closed meanwhile is seen: throws SaveRefused with the
// words and caption above when the period takes no work, as the windows tell it before they open.
void requireWorkingPeriod(Connection& db, const LedgerPeriod& period);

} // namespace vorn
