#include "suite/ledger_period.h"

#include "dictionary/context.h"
#include "platform/runtime/text.h"
#include "suite/sql_text.h"

namespace vorn {

int LedgerPeriod::monthNumber() const
{
    return static_cast<int>(Value(month).integer());
}

LedgerPeriod LedgerPeriod::inMonth(int number) const
{
    return {company, year, fmt::format("{:02}", number)};
}

LedgerPeriod LedgerPeriod::nextJanuary() const
{
    return {company, fmt::format("{:04}", Value(year).integer() + 1), "01"};
}

LedgerPeriod LedgerPeriod::previousDecember() const
{
    return {company, fmt::format("{:04}", Value(year).integer() - 1), "12"};
}

std::string LedgerPeriod::condition(std::string_view table) const
{
    return fmt::format("{0}.COMPANIA = {1} AND {0}.ANO = {2} AND {0}.MES = {3}", table, FNSQLFMT(company),
        FNSQLFMT(year), FNSQLFMT(month));
}

std::string namesOf(const std::vector<LedgerPeriod>& periods)
{
    std::vector<std::string> names;
    for (const LedgerPeriod& period : periods)
        names.push_back(period.shown());
    return join(names, ", ");
}

LedgerPeriod workingPeriod(const Context& context)
{
    return {context.GLO.CIAUSR, context.GLO.ANO, context.GLO.MES};
}

namespace {

constexpr int december = 12;

// yyyymm of the company's closing period in the period's year, or later.
std::string closingPeriod(const Date& closingDate, const LedgerPeriod& period)
{
    return closingDate.empty() ? period.year + "12" : closingDate.digits().substr(0, 6);
}

// Month 13 holds the year's closing entries alone, and takes nothing from December.
void appendMonthsCarriedInto(
    std::vector<LedgerPeriod>& months, const LedgerPeriod& period, const Date& closingDate)
{
    const std::string closing = closingPeriod(closingDate, period);
    for (int month = period.monthNumber(); month < december && period.inMonth(month).digits() < closing;)
        months.push_back(period.inMonth(++month));
}

// Whether a January holds rows. In the order of an index, so that no engine reads the whole table to learn
// that it holds none: a server that plans the statement once would otherwise expect a row early in a full
// scan.
std::string_view opened =
    "SELECT COUNT(*) FROM (SELECT 1 FROM SAC WHERE COMPANIA = ? AND ANO = ? AND MES = '01' "
    "ORDER BY CUENTA LIMIT 1) january";

} // namespace

Date closingDateOf(Connection& db, std::string_view company)
{
    return db.scalar("SELECT FCIERRE FROM VCT WHERE COMPANIA = ?", {company}).date();
}

std::vector<LedgerPeriod> monthsCarriedInto(Connection& db, const LedgerPeriod& period)
{
    std::vector<LedgerPeriod> months;
    appendMonthsCarriedInto(months, period, closingDateOf(db, period.company));
    return months;
}

std::vector<LedgerPeriod> periodsMovedBy(Connection& db, const LedgerPeriod& period)
{
    // One trip in the usual case, where next January is the last period that can have been opened.
    const std::vector<Row> found =
        db.query(fmt::format("SELECT ({}), (SELECT FCIERRE FROM VCT WHERE COMPANIA = ?)", opened),
            {period.company, period.nextJanuary().year, period.company});
    const Date closingDate = found.at(0)[1].date();

    std::vector<LedgerPeriod> periods;
    appendMonthsCarriedInto(periods, period, closingDate);
    for (bool nextJanuaryOpened = found.at(0)[0].integer() == 1; nextJanuaryOpened;) {
        const LedgerPeriod last = periods.empty() ? period : periods.back();
        if (last.monthNumber() < december)
            break;
        const LedgerPeriod january = last.nextJanuary();
        periods.push_back(january);
        appendMonthsCarriedInto(periods, january, closingDate);
        nextJanuaryOpened = periods.back().monthNumber() >= december &&
            db.scalar(opened, {period.company, periods.back().nextJanuary().year}).integer() == 1;
    }
    return periods;
}

bool yearHasPeriods(Connection& db, std::string_view company, std::string_view year)
{
    return !db.query("SELECT 1 FROM CPC WHERE COMPANIA = ? AND ANO = ? LIMIT 1", {company, year}).empty();
}

bool holdsBalances(Connection& db, const LedgerPeriod& period)
{
    return db.scalar("SELECT COUNT(*) FROM (SELECT 1 FROM SAC WHERE COMPANIA = ? AND ANO = ? AND MES = ? "
                     "ORDER BY CUENTA LIMIT 1) held",
                 {period.company, period.year, period.month})
               .integer() == 1;
}

std::size_t countRows(Connection& db, std::string_view table, const LedgerPeriod& period)
{
    return db.scalar(fmt::format("SELECT COUNT(*) FROM {} WHERE {}", table, period.condition(table)))
        .integer();
}

} // namespace vorn
