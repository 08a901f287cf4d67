/*
 * Writes a run's lines to a text file that is made with the first of them, and keeps the latest in
 * memory in case the file fails. append opens the file when needed, flush hands its path over, and
 * clear starts again. The first failure is remembered in failure_ and stops further writing until
 * clear.
 */
#include "dictionary/run_log_file.h"

#include "platform/runtime/text.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vorn {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t linesRemembered = 12;
constexpr std::chrono::days keptFor{7};
constexpr std::string_view extension = ".txt";

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// lstat does not follow links, so a link under the usual name is refused, as is a folder of
// another user or one open to group or others.
bool isPrivateFolder(const std::string& path)
{
    struct stat status = {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
        (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

fs::path privateFolder(std::error_code& failure)
{
    std::string path = fs::temp_directory_path(failure) / ("vorn-logs-" + std::to_string(::geteuid()));
    if (failure)
        return {};
    ::mkdir(path.c_str(), S_IRWXU);
    // The result of mkdir is not looked at, because the folder usually exists already; this check
    // decides.
    if (isPrivateFolder(path))
        return path;

    // Somebody else has taken the usual name.
    path += "-XXXXXX";
    if (!::mkdtemp(path.data()))
        failure = lastError();
    return path;
}

void removeOldLogs(const fs::path& folder)
{
    const auto limit = fs::file_time_type::clock::now() - keptFor;
    std::error_code ignored; // another process may be sweeping too
    for (const fs::directory_entry& log : fs::directory_iterator(folder, ignored))
        if (log.last_write_time(ignored) < limit)
            fs::remove(log, ignored);
}

} // namespace

RunLogFile::~RunLogFile()
{
    if (file_)
        std::fclose(file_);
}

void RunLogFile::clear()
{
    // Only a file whose path flush has not given out is deleted.
    if (file_)
        std::fclose(std::exchange(file_, nullptr));
    // The program that is to show it may not have started yet.
    if (!std::exchange(handedOver_, false))
        std::remove(path_.c_str());
    path_.clear();
    size_ = 0;
    failure_.clear();
    lastLines_.clear();
}

void RunLogFile::append(std::string_view line)
{
    // With 12 lines held, the thirteenth pushes out the first.
    if (lastLines_.size() == linesRemembered)
        lastLines_.erase(lastLines_.begin());
    const std::string& record = lastLines_.emplace_back(clip(left(line, lineWidth)));
    // The extra byte is the line break: "abc" followed by blanks counts as 4. Lines that could not
    // be written count too.
    size_ += record.size() + 1;

    if (!file_ && !failure_)
        open();
    if (!failure_ &&
        (std::fwrite(record.data(), 1, record.size(), file_) != record.size() ||
            std::fputc('\n', file_) == EOF))
        failure_ = lastError();
}

std::string RunLogFile::flush()
{
    if (file_ && std::fflush(file_) != 0)
        failure_ = lastError();
    handedOver_ = !failure_;
    return failure_ ? "" : path_;
}

void RunLogFile::open()
{
    const fs::path folder = privateFolder(failure_);
    if (failure_)
        return;
    removeOldLogs(folder);

    std::string path = (folder / "RRU-XXXXXX").concat(extension);
    // The suffix length, 4 for ".txt", tells where the X's to be replaced end. O_CLOEXEC keeps
    // programs started later from inheriting the descriptor.
    const int descriptor = ::mkostemps(path.data(), extension.size(), O_CLOEXEC);
    file_ = descriptor < 0 ? nullptr : ::fdopen(descriptor, "w");
    if (!file_)
        failure_ = lastError();
    else
        path_ = path;
}

} // namespace vorn
