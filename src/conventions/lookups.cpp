/*
 * Pairs each table with its key, its code column and the list that offers its rows, for
 * Procedure::lookupIn to turn into a working lookup. File, key and code are references into the
 * context's records, so a LookupTable must not outlive the context, and lookups on the same table
 * work in the same buffer.
 */
#include "conventions/lookups.h"

#include "dictionary/accounts.h"
#include "dictionary/distribution_processes.h"
#include "dictionary/ledger_settings.h"
#include "dictionary/payroll.h"
#include "dictionary/third_parties.h"
#include "suite/selection_lists.h"

namespace vorn {

LookupTable agreements(Context& context)
{
    auto& CNV = context.file<CNVRecord>();
    return {CNV, CNV.CNVLLAVE, CNV.CONVENIO, PABU2::SLCCNV};
}

// lookupIn fills in the company and the code by itself, so the agreement has to come from a Link
// or already stand in the buffer.
LookupTable agreementConcepts(Context& context)
{
    auto& CPTV = context.file<CPTVRecord>();
    return {CPTV, CPTV.CPTVLLAVE, CPTV.CPTCONVENIO, PABU2::SLCCPTVCNV};
}

LookupTable detailAccounts(Context& context)
{
    auto& CUE = context.file<CUERecord>();
    return {CUE, CUE.CUELLAVE, CUE.CUENTA, PABUC::SLCCUEDET};
}

LookupTable distributionProcesses(Context& context)
{
    auto& PDR = context.file<PDRRecord>();
    return {PDR, PDR.PDRLLAVE, PDR.PROCESO, PABU2::BRWPDR};
}

LookupTable documentTemplates(Context& context)
{
    auto& PLT = context.file<PLTRecord>();
    return {PLT, PLT.PLTLLAVE, PLT.CODIGO, KUMI::BRWPLT};
}

LookupTable payrollConcepts(Context& context)
{
    auto& CPT = context.file<CPTRecord>();
    return {CPT, CPT.CPTLLAVE, CPT.CONCEPTO, KV4::SLCCPT};
}

LookupTable thirdParties(Context& context)
{
    auto& PRO = context.file<PRORecord>();
    return {PRO, PRO.PROLLAVE, PRO.CODIGO, PABU1::SLCPRO};
}

LookupTable voucherTypes(Context& context)
{
    auto& CBT = context.file<CBTRecord>();
    return {CBT, CBT.CBTLLAVE, CBT.COMPROBANTE, PABUC::SLCCBT};
}

LookupTable withholdingConcepts(Context& context)
{
    auto& RET = context.file<RETRecord>();
    return {RET, RET.RETLLAVE, RET.CPTORETEN, PABU0::BRWRET};
}

// Works on its own copy, whose references still point at the same file, key and code. A typed
// entry is thus checked as before, and only the choosing changes.
LookupTable listedBy(LookupTable table, Callee list)
{
    table.list = std::move(list);
    return table;
}

} // namespace vorn
