// Where the books are, and how new ones are made.
#pragma once

#include "host/options.h"

namespace vorn {

// A folder that is installed beside the programs' own: "sample", "formats".
std::string installedPath(std::string_view name);

// The file in the user's data folder, which is made from the sample company when it is not there yet.
std::string defaultBooks();

// Does what --create and --load ask for, or else nothing at all.
void createAndLoad(const Options& options);

} // namespace vorn
