// Files written for the user: reports, exports, mail.
#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace vorn {

// `what()` is for the user.
class OutputError : public std::runtime_error {
public:
    OutputError(const std::string& path, const std::string& reason);
};

// Why a file could not be written or read, in the words that the messages about files use.
std::string reasonOf(std::error_code error);

// Replaces the file with all of `contents`, or throws OutputError and leaves it as it was.
void writeFile(const std::string& path, std::string_view contents);

// Where such files go unless the user says otherwise, with its final separator.
std::string documentsFolder();

} // namespace vorn
