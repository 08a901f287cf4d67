/*
 * Makes temporary folders for tests, and reads back files and the output of shell commands, which
 * passes through such a folder.
 */
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace vorn {

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "vorn-files-XXXXXX")
{
    // Replaces the X's in place, so from here on path_ names the folder that was really made.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot make " + path_);
}

ScratchFolder::~ScratchFolder()
{
    std::filesystem::remove_all(path_);
}

std::string contentsOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "no file " << path;
    return {std::istreambuf_iterator(file), {}};
}

std::string outputOf(const std::string& command)
{
    const ScratchFolder folder;
    // The parentheses make the redirection cover the whole command, not just the last part of a
    // list.
    EXPECT_EQ(std::system(("(" + command + ") > " + folder / "output").c_str()), 0) << command;
    return contentsOf(folder / "output");
}

std::string textOfPdf(const std::string& path)
{
    return outputOf("pdftotext -layout '" + path + "' - | tr -s ' \\n' | sed 's/^ //'");
}

} // namespace vorn
