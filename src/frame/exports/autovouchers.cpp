#include "frame/exports.h"

namespace vorn {

std::vector<Export> autovoucherExports()
{
    return {};
}

} // namespace vorn
