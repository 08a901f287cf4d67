/*
 * Decides whether a period may take work by reducing the closing date to a last working period and
 * comparing it, as yyyymm text, with the period's digits. A single period goes from periodBar,
 * which reads the database, through barOf to refusalOf for the words, and from there into a run
 * log or a thrown SaveRefused. The functions that list periods or build SQL apply the same limit
 * to many rows at once. Nothing is kept between calls, so an answer holds only as of its reading.
 */
#include "suite/period_guard.h"

#include "dictionary/context.h"
#include "platform/classes/file_manager.h"
#include "suite/sql_text.h"

namespace vorn {

// A closing date of 15 March 2024 gives 202403, and one in December 2024 gives 202413. Year and
// month are padded with zeros, so these texts sort in time order.
std::string lastWorkingPeriod(Date closingDate, std::string_view year)
{
    if (closingDate.empty())
        return fmt::format("{}13", year);
    return fmt::format(
        "{:04}{:02}", closingDate.year(), closingDate.month() == 12 ? 13 : closingDate.month());
}

std::string lastWorkingPeriod(Connection& db, std::string_view company, Date closingDate)
{
    if (!closingDate.empty())
        return lastWorkingPeriod(closingDate, "");
    const Value lastYear = db.scalar("SELECT MAX(ANO) FROM CPC WHERE COMPANIA = ?", {company});
    // MAX over no rows gives null; without this test a company without periods would get a bare
    // 13.
    return lastYear.text().empty() ? std::string() : lastWorkingPeriod(Date(), lastYear.text());
}

std::string lastWorkingPeriod(Connection& db, std::string_view company)
{
    return lastWorkingPeriod(db, company, closingDateOf(db, company));
}

PeriodBar barOf(const LedgerPeriod& period, std::int64_t CERRADO, Date closingDate)
{
    if (CERRADO == 1)
        return PeriodBar::closed;
    // Without a closing date the limit is month 13 of the period's own year, so only CERRADO can
    // bar it.
    if (period.digits() > lastWorkingPeriod(closingDate, period.year))
        return PeriodBar::pastClosingDate;
    return PeriodBar::none;
}

PeriodBar periodBar(Connection& db, const LedgerPeriod& period)
{
    // The left join keeps the period's row, and with it CERRADO, when the company has no row in
    // VCT.
    const std::vector<Row> found = db.query("SELECT CPC.CERRADO, VCT.FCIERRE FROM CPC LEFT JOIN VCT "
                                            "ON VCT.COMPANIA = CPC.COMPANIA "
                                            "WHERE CPC.COMPANIA = ? AND CPC.ANO = ? AND CPC.MES = ?",
        {period.company, period.year, period.month});
    if (found.empty())
        return PeriodBar::none;
    return barOf(period, found[0][0].integer(), found[0][1].date());
}

std::optional<PeriodRefusal> refusalOf(PeriodBar bar, const LedgerPeriod& period)
{
    switch (bar) {
    case PeriodBar::closed:
        return PeriodRefusal{"Periodo Cerrado " + period.digits(), "Revise"};
    case PeriodBar::pastClosingDate:
        return PeriodRefusal{"Revise parametros de Contabilizacion ", " Verifique Fecha Cierre"};
    case PeriodBar::none:
        break;
    }
    return std::nullopt;
}

std::vector<LedgerPeriod> periodsWithLinesPastClosingDate(
    Connection& db, const std::vector<LedgerPeriod>& periods)
{
    std::vector<LedgerPeriod> found;
    // The first period's company stands for all of them, so the list must not mix companies.
    const Date closingDate = periods.empty() ? Date() : closingDateOf(db, periods.front().company);
    if (closingDate.empty())
        return found;
    const std::string last = lastWorkingPeriod(closingDate, "");
    // With a closing date in December 2024, last is 202413: 202501 is passed over, while 202502 is
    // reported if it holds lines. A closing date in June excuses no January.
    const std::string carriedInto = fmt::format("{:04}01", closingDate.year() + 1);
    for (const LedgerPeriod& period : periods) {
        const bool reached = last.ends_with("13") && period.digits() == carriedInto;
        if (period.digits() > last && !reached && countRows(db, "MCH", period) > 0)
            found.push_back(period);
    }
    return found;
}

std::vector<LedgerPeriod> periodsWithLinesAfter(
    Connection& db, std::string_view company, std::string_view period)
{
    std::vector<LedgerPeriod> found;
    for (const Row& row : db.query("SELECT DISTINCT ANO, MES FROM MCH WHERE COMPANIA = ? AND ANO || MES > ? "
                                   "ORDER BY ANO, MES",
             {company, period}))
        found.push_back({std::string(company), row[0].text(), row[1].text()});
    return found;
}

std::string periodsTakingWork(Connection& db, std::string_view table, std::string_view company)
{
    // A row whose period is missing from CPC passes this test, just as periodBar does not bar such
    // a period.
    std::string condition = fmt::format("NOT EXISTS (SELECT 1 FROM CPC WHERE CPC.COMPANIA = {0}.COMPANIA "
                                        "AND CPC.ANO = {0}.ANO AND CPC.MES = {0}.MES AND CPC.CERRADO = 1)",
        table);
    const Date closingDate = closingDateOf(db, company);
    if (!closingDate.empty())
        condition += fmt::format(
            " AND {0}.ANO || {0}.MES <= {1}", table, FNSQLFMT(lastWorkingPeriod(closingDate, "")));
    return condition;
}

bool refusedInLog(Context& context, const LedgerPeriod& period)
{
    const auto refusal = refusalOf(periodBar(context.db, period), period);
    if (refusal)
        context.RRU.append(refusal->text);
    return refusal.has_value();
}

void requireWorkingPeriod(Connection& db, const LedgerPeriod& period)
{
    if (const auto refusal = refusalOf(periodBar(db, period), period))
        throw SaveRefused(refusal->text, refusal->caption, MessageIcon::question);
}

} // namespace vorn
