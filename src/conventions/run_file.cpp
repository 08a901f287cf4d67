/*
 * Opens a file through the shell and turns a listed failure into a message: the reason, the path
 * and, if the caller gave one, a further text.
 */
#include "conventions/run_file.h"

#include "dictionary/context.h"
#include "platform/runtime/text.h"

namespace vorn {
namespace {

struct ShellFailure {
    int result;
    std::string_view text;
};

// Each result may stand here only once, because the search goes on after a match and a second
// entry would bring a second message. A result that is not listed is passed over in silence.
constexpr ShellFailure shellFailures[] = {
    {0, "Out of memory or file is corrupt when running program"},
    {Shell::fileNotFound, "File not found"},
    {Shell::pathNotFound, "Path not found"},
    {Shell::accessDenied, "Sharing violation"},
    {6, "Data segment error"},
    {8, "Not enough memory to run program"},
    {10, "Incorrect Windows version"},
    {11, "Invalid program file.  Non Windows or corrupt .exe file"},
    {12, "Not a Windows program"},
    {13, "MS-DOS 4.0 program"},
    {14, "Unknown program type"},
    {15, "Can not run a real mode program"},
    {16, "This program is already running and can only have one instance running"},
    {19, "This is a compressed program file"},
    {20, "One or more run time libraries are missing or corrupt"},
    {21, "This program requires 32bit extension for Windows"},
    {Shell::noAssociatedProgram, "No program associated with this file"},
};

} // namespace

void RunFile(Context& context, std::string_view path, const std::function<std::string()>& instead)
{
    const std::string file(clip(path));
    const int result = context.shell.open(file);
    for (const ShellFailure& failure : shellFailures) {
        if (failure.result == result) {
            std::string text = fmt::format("{}\n{}", failure.text, file);
            // Called only on failure, so `instead` may do slow work, such as reading the file.
            if (instead)
                text += fmt::format("\n\n{}", instead());
            context.screen.message({.text = text});
        }
    }
}

} // namespace vorn
