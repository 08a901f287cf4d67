// Finding the definition of a dimension index.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

class Context;

// Leaves the index's row in the buffer of DTR and answers its name as defined there. For an index that is
// not defined it clears the buffer and answers nothing. Case does not matter.
std::string VERDTR(Context& context, std::string_view index);

} // namespace vorn
