// The command line that vorn and its tools share.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace vorn {

// `what()` is one line for whoever typed the command.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text is empty when its option was not given.
struct Options {
    std::string db;
    std::string company;
    std::string user;
    std::string warehouse;
    std::string procedure;
    std::string load;
    bool create = false;
    bool help = false;
};

// Takes the arguments after the program's name. Throws UsageError.
Options parseOptions(const std::vector<std::string>& arguments);

// The lines of --help that explain --db, --company, --user and --warehouse.
extern const std::string_view sessionOptionsHelp;

} // namespace vorn
