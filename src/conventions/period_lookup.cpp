/*
 * Ties a window's year and month entries to the CPC row behind them, and settles the closing date.
 * The CPC buffer is the shared state: monthLookup searches within the year it holds, and choose
 * copies that year back to the entry.
 */
#include "conventions/period_lookup.h"

namespace vorn {

PeriodLookup::PeriodLookup(Procedure& window, TextField& year, TextField& month, Callee list)
    : window_(window), CPC(window.useTable()), year_(year), month_(month), list_(std::move(list))
{
}

void PeriodLookup::clear()
{
    CPC.clear();
    year_.clear();
    month_.clear();
}

Lookup PeriodLookup::monthLookup()
{
    return window_.lookupIn({CPC, CPC.CPCLLAVE, CPC.MES, list_});
}

bool PeriodLookup::choose()
{
    const bool chosen = monthLookup().choose(month_);
    // The lookup hands back the month alone, so the year must come from the buffer for the two to
    // match.
    year_ = CPC.ANO;
    return chosen;
}

void PeriodLookup::readClosingDate(std::string caption, MessageIcon icon)
{
    // Needs the vorn:: because the member function of the same name hides the free one.
    if (!vorn::readClosingDate(window_.context, year_))
        window_.message("Indique parametros", std::move(caption), icon);
}

bool readClosingDate(Context& context, std::string_view year)
{
    auto& VCT = context.file<VCTRecord>();
    VCT.fetchByKey(VCT.VCTLLAVE, {context.GLO.CIAUSR});
    // For a year of 2024 this parses 20241231.
    const Date yearEnd = Date::parse(fmt::format("{}1231", year));
    context.GLO.FCIERRE = VCT.FCIERRE.blank() ? yearEnd : VCT.FCIERRE.date();
    return !VCT.FCIERRE.blank();
}

bool periodTakesWork(Procedure& window, const LedgerPeriod& period)
{
    const auto refusal = refusalOf(periodBar(window.db, period), period);
    if (refusal)
        window.message(refusal->text, refusal->caption, MessageIcon::question);
    return !refusal;
}

} // namespace vorn
