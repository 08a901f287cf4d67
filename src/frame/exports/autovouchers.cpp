/*
 * Lists the procedures of the autovouchers for exports(), which joins them to the other subjects'
 * lists; each goes by its function's own name.
 */
#include "autovouchers/procedures.h"
#include "frame/exports.h"

namespace vorn {

std::vector<Export> autovoucherExports()
{
    return {
        VORN_EXPORT(RptContable),
        VORN_EXPORT(RptInflacion),
        VORN_EXPORT(SlcMVM),
        VORN_EXPORT(WinAJiInv),
        VORN_EXPORT(WinContInv),
        VORN_EXPORT(WinContableAcept),
        VORN_EXPORT(WinSlcContInv),
        VORN_EXPORT(WinDistribuir),
        VORN_EXPORT(RptMCHMLQ),
        VORN_EXPORT(RptMCHPDR),
    };
}

} // namespace vorn
