// vorn-drive: works the real windows from commands on its input, for benchmarks, screenshots and fault
// reports.
#include "drive/protocol.h"
#include "drive/workstation.h"
#include "host/books.h"
#include "platform/runtime/text.h"

#include <iostream>

namespace vorn {
namespace {

void printHelp()
{
    fmt::print(R"(Usage: vorn-drive [--db BOOKS] [--company CODE] [--user NAME] [--warehouse CODE] [PROCEDURE]

Reads one command a line, and answers each with one line of JSON that describes the top window.

{}
{})",
        sessionOptionsHelp, commandsHelp);
}

void drive(const Options& options)
{
    // The session is built from the options before any Qt object, so a failure there ends the
    // program early. The application must exist before procedures create their widgets.
    Session session(options);
    needQtApplication();
    Workstation workstation(std::move(session));
    if (!options.procedure.empty())
        workstation.run(options.procedure, Request::none);
    for (std::string line; std::getline(std::cin, line);) {
        // A blank line gets no answer. Each answer is flushed, so a program at the other end of a
        // pipe can wait for it before it sends the next command.
        if (!trim(line).empty())
            std::cout << obey(workstation, line) << std::endl;
    }
}

} // namespace
} // namespace vorn

int main(int argc, char** argv)
{
    using namespace vorn;
    try {
        const Options options = parseOptions({argv + 1, argv + argc});
        if (options.help)
            printHelp();
        else if (options.create || !options.load.empty())
            createAndLoad(options);
        else
            drive(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vorn-drive: {}\n", error.what());
        // Exits with 2 for wrong usage and 1 for other failures. A command refused with a
        // runtime_error doesn't end up here, because obey puts it into its answer.
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}
