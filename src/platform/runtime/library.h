// Libraries that are loaded by name while the program runs.
#pragma once

#include <stdexcept>
#include <string>

namespace vorn {

class Context;

// `what()` is for the user.
class LibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs a library's `extern "C" void NAME(Context&)`. To the linker "NAME@F" is the symbol NAME in the version
// F, and that is how it is looked for. Throws LibraryError when the file is no library or lacks the
// procedure.
void CALL(Context& context, const std::string& libraryFile, const std::string& procedure);

} // namespace vorn
