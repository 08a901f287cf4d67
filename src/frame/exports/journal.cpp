#include "frame/exports.h"
#include "journal/procedures.h"

namespace vorn {

std::vector<Export> journalExports()
{
    return {
        VORN_EXPORT(BrwVCT),
        VORN_EXPORT(FrmVCT),
        VORN_EXPORT(SlcCBTN),
        VORN_EXPORT(SlcCPCg),
    };
}

} // namespace vorn
