/*
 * Fills the globals and the record buffers that a procedure reads when it starts, by fetching rows
 * and opening selection lists. A list leaves the chosen row in its table's buffer; the questions
 * about type and period copy it into GLO only when the list was completed.
 */
#include "host/questions.h"

#include "dictionary/ledger_settings.h"
#include "journal/procedures.h"
#include "suite/selection_lists.h"

namespace vorn {
namespace {

bool chosenFrom(Response (*list)(Context&), Context& context)
{
    context.GlobalRequest = Request::select;
    return list(context) == Response::completed;
}

bool askPeriod(Context& context)
{
    auto& GLO = context.GLO;
    auto& CPC = context.file<CPCRecord>();
    CPC.fetchByKey(CPC.CPCLLAVE, {GLO.CIAUSR, GLO.ANO, GLO.MES});
    if (!chosenFrom(PABU0::SLCCPCG, context))
        return false;
    GLO.ANO = CPC.ANO;
    GLO.MES = CPC.MES;
    return true;
}

} // namespace

bool askVoucherTypeAndPeriod(Context& context, Asking asking)
{
    auto& GLO = context.GLO;
    auto& CBT = context.file<CBTRecord>();
    // Fetched before the early return, so that a type already given has its row looked up too.
    CBT.fetchByKey(CBT.CBTLLAVE, {GLO.CIAUSR, GLO.COMPROBANTE});
    if (asking == Asking::whenMissing && !GLO.COMPROBANTE.blank())
        return true;
    if (!chosenFrom(PABUC::SLCCBT, context))
        return false;
    GLO.COMPROBANTE = CBT.COMPROBANTE;
    // Under whenMissing a year already in GLO stands, and only the type is asked.
    return (asking == Asking::whenMissing && !GLO.ANO.blank()) || askPeriod(context);
}

bool offerPeriod(Context& context, Asking asking)
{
    return asking == Asking::whenMissing || askPeriod(context);
}

bool askVoucher(Context& context, Asking)
{
    return chosenFrom(pickVoucherToEdit, context);
}

bool loadLedgerParameters(Context& context, Asking)
{
    auto& VCT = context.file<VCTRecord>();
    VCT.fetchByKey(VCT.VCTLLAVE, {context.GLO.CIAUSR});
    return true;
}

} // namespace vorn
