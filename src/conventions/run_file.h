// Opening a file for the user.
#pragma once

#include <string_view>

namespace vorn {

class Context;

// Hands the file to the program that belongs to it, and tells the user when the shell cannot.
void RunFile(Context& context, std::string_view path);

} // namespace vorn
