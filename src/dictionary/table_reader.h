// Reads a table's rows from comma-separated text whose first line names the columns.
#pragma once

#include "dictionary/csv_reader.h"
#include "platform/runtime/record.h"
#include "platform/sql/connection.h"

namespace vorn {

// Stricter than a field, which cuts or zeroes what it cannot hold: here that throws BadRecord.
class TableReader {
public:
    TableReader(const Layout& table, std::istream& input) : table_(table), csv_(input) {}

    // The next whole row, blank in the columns that the text does not name. False at the end.
    bool read(Row& row);
    std::size_t line() const { return csv_.line(); }

private:
    void readHeader();

    const Layout& table_;
    CsvReader csv_;
    std::vector<std::string> fields_;
    std::vector<std::size_t> positions_; // in the table, of each column named
};

Row blankRow(const Layout& table);

} // namespace vorn
