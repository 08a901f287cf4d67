// Opening a file for the user.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vorn {

class Context;

// Hands the file to the program that belongs to it, and tells the user when the shell cannot; that message
// then ends with what `instead` answers, if given, after a blank line.
void RunFile(Context& context, std::string_view path, const std::function<std::string()>& instead = {});

} // namespace vorn
