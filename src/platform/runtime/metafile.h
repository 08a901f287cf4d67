// Pages as placeable Windows metafiles.
#pragma once

#include "platform/runtime/document.h"

namespace vorn {

// The bytes of the file. The format knows only the characters of Western Europe; others become "?".
std::string metafile(const Document& document, const Page& page);

} // namespace vorn
