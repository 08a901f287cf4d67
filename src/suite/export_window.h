// The export window.
#pragma once

#include "suite/export_formats.h"

namespace vorn {

class Context;

// Lets the user write the table in any of the six formats, and returns when the window is closed. The file
// that it first proposes is `name` with the format's extension, in the user's documents folder.
void WINEXPEXCEL(Context& context, const ExportTable& table, const std::string& name);

} // namespace vorn
