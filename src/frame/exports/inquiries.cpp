#include "frame/exports.h"

namespace vorn {

std::vector<Export> inquiryExports()
{
    return {};
}

} // namespace vorn
