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
    };
}

} // namespace vorn
