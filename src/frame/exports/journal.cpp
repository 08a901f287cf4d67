#include "frame/exports.h"

namespace vorn {

std::vector<Export> journalExports()
{
    return {};
}

} // namespace vorn
