/*
 * Finds the rule in CPSRT for the exact concept, account and cost centre; a rule with a blank
 * SUSTITUTA gives an empty string, not the account.
 */
#include "suite/account_substitution.h"

#include "dictionary/context.h"
#include "dictionary/payroll.h"

namespace vorn {

std::string O_VERCPSRT(
    Context& context, std::string_view payrollConcept, std::string_view account, std::string_view costCentre)
{
    auto& CPSRT = context.file<CPSRTRecord>();
    const bool ruled = CPSRT.fetchByKey(CPSRT.CPSRTLLAVE, {payrollConcept, account, costCentre});
    return ruled ? CPSRT.SUSTITUTA.text() : std::string(account);
}

} // namespace vorn
