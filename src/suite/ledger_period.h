// A period of a company's books, and the months that open with its closing balances.
#pragma once

#include "platform/runtime/date.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class Connection;
class Context;

struct LedgerPeriod {
    std::string company;
    std::string year;
    std::string month; // "01" to "13"

    int monthNumber() const;
    // yyyymm, by which periods sort.
    std::string digits() const { return year + month; }
    LedgerPeriod inMonth(int number) const;
    LedgerPeriod nextJanuary() const;
    // Of the year before: the month whose closing balances, with month 13's movements, a January opens with.
    LedgerPeriod previousDecember() const;
    // "2025 03", as the user is told of it.
    std::string shown() const { return year + " " + month; }
    // SQL that selects the rows of this period in a table.
    std::string condition(std::string_view table) const;
};

// "2025 09, 2025 13".
std::string namesOf(const std::vector<LedgerPeriod>& periods);

// GLO:CIAUSR, GLO:ANO and GLO:MES.
LedgerPeriod workingPeriod(const Context& context);

// The company's closing date, which may be empty.
Date closingDateOf(Connection& db, std::string_view company);

// The later months of the year up to December, as far as the company's closing period: that of its closing
// date, or else December. Never month 13, which opens at 0.
std::vector<LedgerPeriod> monthsCarriedInto(Connection& db, const LedgerPeriod& period);

// Every later period whose opening balances follow from this one's closing balances: the months carried into
// and, where they reach December and a rebuild has opened the next January (it holds rows), that January and
// the months that it carries into in turn. Next January opens with December's closing balances plus month
// 13's movements, so month 13 moves it too.
std::vector<LedgerPeriod> periodsMovedBy(Connection& db, const LedgerPeriod& period);

// Whether the company has periods in the year: no balance goes into a year that has none.
bool yearHasPeriods(Connection& db, std::string_view company, std::string_view year);

// Whether the period holds balance rows, asked in the order of an index so that it costs the same however
// many.
bool holdsBalances(Connection& db, const LedgerPeriod& period);

// How many rows the table has in the period.
std::size_t countRows(Connection& db, std::string_view table, const LedgerPeriod& period);

} // namespace vorn
