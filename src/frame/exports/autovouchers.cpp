#include "autovouchers/procedures.h"
#include "frame/exports.h"

namespace vorn {

std::vector<Export> autovoucherExports()
{
    return {
        VORN_EXPORT(WinContableAcept),
    };
}

} // namespace vorn
