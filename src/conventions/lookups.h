// The tables against which entries are checked, each with the list from which a missing value is chosen.
#pragma once

#include "dictionary/context.h"

namespace vorn {

// A procedure that takes its request from GlobalRequest, and its key or row from a record buffer.
using Callee = std::function<Response(Context&)>;

struct LookupTable {
    FileManager& file;
    const Key& key;
    Field& code; // the column that the entry stands for
    Callee list;
};

LookupTable agreements(Context& context);
LookupTable agreementConcepts(Context& context); // needs CPTV:CONVENIO primed
// Any account of the chart is found; the list offers those that take lines.
LookupTable detailAccounts(Context& context);
LookupTable distributionProcesses(Context& context);
LookupTable documentTemplates(Context& context);
LookupTable payrollConcepts(Context& context);
LookupTable thirdParties(Context& context);
LookupTable voucherTypes(Context& context);
LookupTable withholdingConcepts(Context& context);

// The same table through another of its lists.
LookupTable listedBy(LookupTable table, Callee list);

} // namespace vorn
