// The text file in which a run tells what it did.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vorn {

// Each object has a file of its own, in UTF-8, made with the first line in a folder that only the user can
// read. The file stays for whoever is reading it, and is swept away after a week. A log that cannot
// be written stops no run: it is often the one that has to say that the disk is full.
class RunLogFile {
public:
    // In characters.
    static constexpr std::size_t lineWidth = 1500;

    RunLogFile() = default;
    RunLogFile(const RunLogFile&) = delete;
    RunLogFile& operator=(const RunLogFile&) = delete;
    ~RunLogFile();

    // Starts again with no lines.
    void clear();
    // Without its trailing blanks, and cut to `lineWidth`.
    void append(std::string_view line);
    // In bytes.
    std::size_t size() const { return size_; }

    // Writes out what is pending and answers the file's path; nothing while there are no lines, or when some
    // could not be written.
    std::string flush();
    // Why they could not, if so.
    std::error_code failure() const { return failure_; }
    // What can still be told then.
    const std::vector<std::string>& lastLines() const { return lastLines_; }

private:
    void open();

    std::FILE* file_ = nullptr;
    std::string path_;
    std::size_t size_ = 0;
    bool handedOver_ = false;
    std::error_code failure_;
    std::vector<std::string> lastLines_;
};

} // namespace vorn
