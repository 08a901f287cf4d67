#include "host/system_shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <thread>

namespace vorn {
namespace {

// On some desktops xdg-open lasts as long as the program it starts, but it always fails at once.
constexpr std::chrono::seconds timeToFail{1};

bool endsWell(pid_t process)
{
    int status = 0;
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool startOpener(std::string file)
{
    char program[] = "xdg-open";
    char* const arguments[] = {program, file.data(), nullptr};
    pid_t process = 0;
    if (posix_spawnp(&process, program, nullptr, nullptr, arguments, environ) != 0)
        return false;

    std::packaged_task reap(endsWell);
    std::future<bool> outcome = reap.get_future();
    std::thread(std::move(reap), process).detach();
    return outcome.wait_for(timeToFail) == std::future_status::timeout || outcome.get();
}

} // namespace

int SystemShell::open(const std::string& path)
{
    // An absolute name can be taken neither for an option nor for an address.
    std::error_code ignored;
    const std::filesystem::path file = std::filesystem::absolute(path, ignored);
    if (access(file.c_str(), R_OK) != 0) {
        if (errno == EACCES)
            return accessDenied;
        return is_directory(file.parent_path(), ignored) ? fileNotFound : pathNotFound;
    }
    return startOpener(file) ? opened : noAssociatedProgram;
}

} // namespace vorn
