/*
 * Loads the company's supplies accounts into context.QCUGH and tells whether an account is among
 * them. The lookup reads just that list, so the load must come first; both sides are put in upper
 * case, which makes the match ignore case.
 */
#include "journal/supplies_grouping.h"

#include "conventions/parameters.h"
#include "dictionary/accounts.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace vorn {

void loadSuppliesGrouping(Procedure& window)
{
    File<CUGHRecord>& CUGH = window.useTable();
    auto& QCUGH = window.context.QCUGH;
    // Emptied before the parameter is checked, so neither switching agreements off nor a failed
    // query leaves accounts from an earlier load.
    QCUGH.clear();
    if (!isOn(window.context, parameters::mnjConvenio))
        return;
    try {
        CUGH.select("WHERE COMPANIA = ? AND AGRUPACION = 'AGC:Suministro'", {window.GLO.CIAUSR});
    } catch (const SqlError& error) {
        return window.message(fmt::format("{} {}", error.what(), error.statementWithValues()));
    }
    while (CUGH.nextRow()) {
        QCUGH.push_back({upper(CUGH.COMPANIA), upper(CUGH.AGRUPACION), upper(CUGH.REFERENCIA),
            upper(CUGH.SIGNO), CUGH.FACTOR});
    }
}

bool isSuppliesAccount(const Context& context, std::string_view account)
{
    return std::ranges::any_of(context.QCUGH, [&](const GroupedAccount& grouped) {
        return grouped.COMPANIA == upper(context.GLO.CIAUSR) && grouped.REFERENCIA == upper(account);
    });
}

} // namespace vorn
