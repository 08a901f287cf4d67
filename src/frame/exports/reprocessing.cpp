#include "frame/exports.h"

namespace vorn {

std::vector<Export> reprocessingExports()
{
    return {};
}

} // namespace vorn
