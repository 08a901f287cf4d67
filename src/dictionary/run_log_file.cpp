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

constexpr std::size_t lineWidth = 1500;
constexpr std::chrono::days keptFor{7};
constexpr std::string_view extension = ".txt";

[[noreturn]] void fail(const std::string& path)
{
    throw std::system_error(errno, std::generic_category(), "No se pudo escribir el registro " + path);
}

bool isPrivateFolder(const std::string& path)
{
    struct stat status = {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
        (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

fs::path privateFolder()
{
    std::string path = fs::temp_directory_path() / ("vorn-logs-" + std::to_string(::geteuid()));
    ::mkdir(path.c_str(), S_IRWXU);
    if (isPrivateFolder(path))
        return path;

    // Somebody else has taken the usual name.
    path += "-XXXXXX";
    if (!::mkdtemp(path.data()))
        fail(path);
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
    if (!file_)
        return;
    std::fclose(std::exchange(file_, nullptr));
    std::remove(path_.c_str());
    path_.clear();
    size_ = 0;
}

void RunLogFile::append(std::string_view line)
{
    if (!file_)
        open();
    const std::string record = std::string(clip(left(line, lineWidth))) + '\n';
    if (std::fwrite(record.data(), 1, record.size(), file_) != record.size())
        fail(path_);
    size_ += record.size();
}

const std::string& RunLogFile::flush()
{
    if (file_ && std::fflush(file_) != 0)
        fail(path_);
    return path_;
}

void RunLogFile::open()
{
    const fs::path folder = privateFolder();
    removeOldLogs(folder);

    std::string path = (folder / "RRU-XXXXXX").concat(extension);
    const int descriptor = ::mkostemps(path.data(), extension.size(), O_CLOEXEC);
    file_ = descriptor < 0 ? nullptr : ::fdopen(descriptor, "w");
    if (!file_)
        fail(path);
    path_ = path;
}

} // namespace vorn
