// The list of every table, from which the schema is made and files are loaded.
#pragma once

#include "platform/runtime/record.h"

namespace vorn {

const std::vector<const Layout*>& allTables();

} // namespace vorn
