#include "frame/exports.h"
#include "reprocessing/procedures.h"

namespace vorn {

std::vector<Export> reprocessingExports()
{
    return {
        VORN_EXPORT(RptCueFalta),
    };
}

} // namespace vorn
