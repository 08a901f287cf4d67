// The text file in which a run tells what it did.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace vorn {

// Each object has a file of its own, in UTF-8, made with the first line in a folder that only the user can
// read. The file stays for whoever is reading it, and is swept away after a week. Operations throw
// std::system_error when it cannot be written.
class RunLogFile {
public:
    RunLogFile() = default;
    RunLogFile(const RunLogFile&) = delete;
    RunLogFile& operator=(const RunLogFile&) = delete;
    ~RunLogFile();

    // Starts again with no lines.
    void clear();
    // Without its trailing blanks, and cut to 1500 characters.
    void append(std::string_view line);
    // In bytes.
    std::size_t size() const { return size_; }

    // Writes out what is pending and answers the file's path; nothing while there are no lines.
    const std::string& flush();

private:
    void open();

    std::FILE* file_ = nullptr;
    std::string path_;
    std::size_t size_ = 0;
};

} // namespace vorn
