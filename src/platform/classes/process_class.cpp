/*
 * Walks a view in batches of 500 rows, each read starting after the last row of the batch before,
 * and loads one row per call.
 */
#include "platform/classes/process_class.h"

namespace vorn {

bool ProcessClass::next()
{
    constexpr std::size_t batchSize = 500;
    if (rowsRead_ == 0) {
        rowsToRead_ = count();
        batch_ = read(Direction::forwards, batchSize);
    } else if (nextInBatch_ == batchSize) {
        // A full last batch costs one more read, which comes back empty and ends the loop: 1000
        // rows take three reads.
        batch_ = read(Direction::forwards, batchSize, batch_.back(), Start::afterRow);
        nextInBatch_ = 0;
    }
    if (nextInBatch_ == batch_.size())
        return false;
    load(batch_[nextInBatch_++]);
    ++rowsRead_;
    return true;
}

} // namespace vorn
