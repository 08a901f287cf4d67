// Reads comma-separated values as RFC 4180 defines them, one record at a time.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorn {

// What is wrong with the record last read. Whoever knows the file's name adds it, with the line.
class BadRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Takes UTF-8 with or without a byte-order mark, and lines that end in LF or CR LF. Skips empty lines.
class CsvReader {
public:
    explicit CsvReader(std::istream& input) : input_(input) {}

    // False at the end of the input. Throws BadRecord.
    bool read(std::vector<std::string>& fields);
    // The line on which the record last read begins, counted from 1.
    std::size_t line() const { return recordLine_; }

private:
    bool nextLine();
    bool atLineEnd() const;
    std::string plainField();
    std::string quotedField();

    std::istream& input_;
    std::string text_;
    std::string_view rest_; // what is still unread of text_
    std::size_t linesRead_ = 0;
    std::size_t recordLine_ = 1;
};

} // namespace vorn
