// The order in which writers get SQLite's lock. SQLite keeps none: a run that begins its next transaction as
// it ends the last would have the file to itself until it is over.
#pragma once

#include <chrono>

namespace vorn {

// A place in the queue is a lock on the byte, of the write-ahead log, whose number is the time of arrival.
// SQLite takes no locks on that file, and the system drops ours when the process dies. The queue is only good
// manners: where there is no log yet, or no locking, everybody is first.
class PlaceInQueue {
public:
    explicit PlaceInQueue(const char* writeAheadLog);
    PlaceInQueue(const PlaceInQueue&) = delete;
    PlaceInQueue& operator=(const PlaceInQueue&) = delete;
    ~PlaceInQueue();

    // Returns when all who came earlier have left the queue, or at the deadline.
    void awaitFront(std::chrono::steady_clock::time_point deadline) const;

private:
    bool isFirst() const;

    int file_;
    std::chrono::nanoseconds arrival_ = std::chrono::steady_clock::now().time_since_epoch();
};

} // namespace vorn
