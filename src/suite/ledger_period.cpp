#include "suite/ledger_period.h"

#include "dictionary/context.h"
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

std::string LedgerPeriod::condition(std::string_view table) const
{
    return fmt::format("{0}.COMPANIA = {1} AND {0}.ANO = {2} AND {0}.MES = {3}", table, FNSQLFMT(company),
        FNSQLFMT(year), FNSQLFMT(month));
}

LedgerPeriod workingPeriod(const Context& context)
{
    return {context.GLO.CIAUSR, context.GLO.ANO, context.GLO.MES};
}

std::vector<LedgerPeriod> monthsCarriedInto(Connection& db, const LedgerPeriod& period)
{
    constexpr int lastMonth = 13;
    const Date closingDate = db.scalar("SELECT FCIERRE FROM VCT WHERE COMPANIA = ?", {period.company}).date();
    const std::string closing = closingDate.empty() ? period.year + "12" : closingDate.digits().substr(0, 6);

    std::vector<LedgerPeriod> months;
    for (int month = period.monthNumber(); month < lastMonth && period.inMonth(month).digits() < closing;)
        months.push_back(period.inMonth(++month));
    return months;
}

std::size_t countRows(Connection& db, std::string_view table, const LedgerPeriod& period)
{
    return db.scalar(fmt::format("SELECT COUNT(*) FROM {} WHERE {}", table, period.condition(table)))
        .integer();
}

} // namespace vorn
