// Checking an entry against the values of a dimension index, and choosing one from its list.
#pragma once

#include "conventions/procedure.h"

namespace vorn {

// The values are the company's own or the shared ones, as the index's definition says. Sets GLO:INDICE.
Lookup indexValueLookup(Procedure& window, std::string index);

// Blank for a value that the index does not have.
std::string describeIndexValue(Context& context, std::string_view index, std::string_view code);

} // namespace vorn
