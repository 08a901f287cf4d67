/*
 * Gathers the layouts that the record types declare into one list and finds a table in it by name.
 * The list is made at the first call of allTables and then shared, so callers get the same
 * layouts, and pointers to them can be compared. findTable goes through that same list: a record
 * type that is not entered here cannot be found by name, even though it compiles and can be used
 * directly. GLORecord and WEXRecord, for instance, are not in it.
 */
#include "dictionary/dictionary.h"

#include "dictionary/accounts.h"
#include "dictionary/banks.h"
#include "dictionary/billing.h"
#include "dictionary/commitments.h"
#include "dictionary/dimensions.h"
#include "dictionary/distribution_processes.h"
#include "dictionary/inventory.h"
#include "dictionary/ledger_settings.h"
#include "dictionary/payroll.h"
#include "dictionary/posting_policies.h"
#include "dictionary/security.h"
#include "dictionary/third_parties.h"
#include "dictionary/vouchers.h"
#include "platform/runtime/text.h"

namespace vorn {

const std::vector<const Layout*>& allTables()
{
    // Being local and static, the list is made once, even if several threads make the first call
    // together, and does not depend on the order in which other files' globals are initialised. It
    // holds bare addresses, so what declaration() returns has to outlive it.
    static const std::vector<const Layout*> tables{
        // Vouchers
        &MCPRecord::declaration(),
        &MCHRecord::declaration(),
        // Accounts
        &CUERecord::declaration(),
        &CUZRecord::declaration(),
        &SACRecord::declaration(),
        &CUGHRecord::declaration(),
        // Ledger settings
        &CPCRecord::declaration(),
        &CBTRecord::declaration(),
        &CBTNRecord::declaration(),
        &VCTRecord::declaration(),
        &PLTRecord::declaration(),
        &VSVRecord::declaration(),
        // Dimensions
        &TRCRecord::declaration(),
        &CUIRecord::declaration(),
        &DTRRecord::declaration(),
        &DTSRecord::declaration(),
        &DTXRecord::declaration(),
        &DTUPRecord::declaration(),
        // Inventory
        &BDGRecord::declaration(),
        &CAIRecord::declaration(),
        &TRARecord::declaration(),
        &ARTRecord::declaration(),
        &UNIRecord::declaration(),
        &UNCRecord::declaration(),
        &MVIRecord::declaration(),
        &MVMRecord::declaration(),
        &CUMARecord::declaration(),
        &CUEDRecord::declaration(),
        // Third parties
        &PRORecord::declaration(),
        &RETRecord::declaration(),
        &CNVRecord::declaration(),
        &CPTVRecord::declaration(),
        // Billing
        &CPVRecord::declaration(),
        &NVNVRecord::declaration(),
        // Banks
        &BCORecord::declaration(),
        &BCTRecord::declaration(),
        &BCURecord::declaration(),
        &MBCRecord::declaration(),
        &SBCRecord::declaration(),
        // Commitments
        &FCTRecord::declaration(),
        &FCTIRecord::declaration(),
        // Payroll
        &MLQRecord::declaration(),
        &CPTRecord::declaration(),
        &CCURecord::declaration(),
        &CPSRTRecord::declaration(),
        // Distribution processes
        &PDRRecord::declaration(),
        &PDRIRecord::declaration(),
        // Security
        &CIARecord::declaration(),
        &USRRecord::declaration(),
        &PERMISORecord::declaration(),
        &SCCRecord::declaration(),
        &SFLRecord::declaration(),
        &SFCRecord::declaration(),
    };
    return tables;
}

// The whole name must match: "cuma" finds CUMA, but "DT" finds neither DTR nor DTS. If two tables
// had the same name, the earlier in the list would win. The caller does not own the result.
const Layout* findTable(std::string_view name)
{
    for (const Layout* table : allTables())
        if (equalsIgnoringCase(table->name, name))
            return table;
    return nullptr;
}

} // namespace vorn
