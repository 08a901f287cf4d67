/*
 * Lists the reprocessing procedures for exports(). Each name is the text of the function's
 * identifier, so renaming a function also renames what findExport and identity work with.
 */
#include "dictionary/billing.h"
#include "frame/exports.h"
#include "reprocessing/procedures.h"

namespace vorn {

std::vector<Export> reprocessingExports()
{
    return {
        VORN_EXPORT(RptCueFalta),
        VORN_EXPORT(WinRecSAC),
        VORN_EXPORT(WinRecSACxxxx),
        VORN_EXPORT(WinRecSACCOPY),
        VORN_EXPORT(WinSumMCP),
        VORN_EXPORT(WinRecSBC),
        VORN_EXPORT(WinGenNVNV),
        VORN_EXPORT(WinGenNVNV_Copy),
        VORN_EXPORT(FN_GENNVNV),
        VORN_EXPORT(WinCPVa),
        VORN_EXPORT(SlcCPVa),
    };
}

} // namespace vorn
