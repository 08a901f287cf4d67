#include "suite/period_guard.h"

#include "platform/classes/file_manager.h"
#include "suite/sql_text.h"

namespace vorn {

std::string lastWorkingPeriod(Date closingDate, std::string_view year)
{
    if (closingDate.empty())
        return fmt::format("{}13", year);
    return fmt::format(
        "{:04}{:02}", closingDate.year(), closingDate.month() == 12 ? 13 : closingDate.month());
}

PeriodBar barOf(const LedgerPeriod& period, std::int64_t CERRADO, Date closingDate)
{
    if (CERRADO == 1)
        return PeriodBar::closed;
    if (period.digits() > lastWorkingPeriod(closingDate, period.year))
        return PeriodBar::pastClosingDate;
    return PeriodBar::none;
}

PeriodBar periodBar(Connection& db, const LedgerPeriod& period)
{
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

std::string periodsTakingWork(Connection& db, std::string_view table, std::string_view company)
{
    std::string condition = fmt::format("NOT EXISTS (SELECT 1 FROM CPC WHERE CPC.COMPANIA = {0}.COMPANIA "
                                        "AND CPC.ANO = {0}.ANO AND CPC.MES = {0}.MES AND CPC.CERRADO = 1)",
        table);
    const Date closingDate = db.scalar("SELECT FCIERRE FROM VCT WHERE COMPANIA = ?", {company}).date();
    if (!closingDate.empty())
        condition += fmt::format(
            " AND {0}.ANO || {0}.MES <= {1}", table, FNSQLFMT(lastWorkingPeriod(closingDate, "")));
    return condition;
}

void requireWorkingPeriod(Connection& db, const LedgerPeriod& period)
{
    if (const auto refusal = refusalOf(periodBar(db, period), period))
        throw SaveRefused(refusal->text);
}

} // namespace vorn
