// Files that a test has the program write, and the outside programs that read them back.
#pragma once

#include <string>

namespace vorn {

// Removed with all that is in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

private:
    std::string path_;
};

// Fails the test when there is no such file.
std::string contentsOf(const std::string& path);
// What a shell command writes. Fails the test when the command fails.
std::string outputOf(const std::string& command);
// A PDF's text, line by line as it stands on the pages, with single blanks between words.
std::string textOfPdf(const std::string& path);

} // namespace vorn
