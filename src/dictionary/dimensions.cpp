/*
 * Finds a dimension by scanning the constant array, so the pointer it returns never goes stale.
 */
#include "dictionary/dimensions.h"

#include "platform/runtime/text.h"

namespace vorn {

const Dimension* findDimension(std::string_view index)
{
    for (const Dimension& dimension : dimensions)
        if (equalsIgnoringCase(dimension.index, clip(index)))
            return &dimension;
    return nullptr;
}

} // namespace vorn
