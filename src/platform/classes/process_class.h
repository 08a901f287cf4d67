// A report's loop over the rows of a view.
#pragma once

#include "platform/classes/view_manager.h"

namespace vorn {

// No statement stays open between rows, so the work on a row may use the database freely.
class ProcessClass : public ViewManager {
public:
    using ViewManager::ViewManager;

    // Puts the next row into the table's buffer; false after the last.
    bool next();

    std::int64_t rowsRead() const { return rowsRead_; }
    // As counted when the first row was read.
    std::int64_t rowsToRead() const { return rowsToRead_; }

private:
    std::vector<Row> batch_;
    std::size_t nextInBatch_ = 0;
    std::int64_t rowsRead_ = 0;
    std::int64_t rowsToRead_ = 0;
};

} // namespace vorn
