// The list of every table, from which the schema is made and files are loaded.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

const std::vector<const Layout*>& allTables();
// By its name, in any case; null when there is no such table.
const Layout* findTable(std::string_view name);

} // namespace vorn
