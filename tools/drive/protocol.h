// vorn-drive's commands and answers.
#pragma once

#include <string>

namespace vorn {

class Workstation;

// Carries out one command, and answers with one line of JSON.
std::string obey(Workstation& workstation, const std::string& commandLine);

extern const std::string_view commandsHelp;

} // namespace vorn
