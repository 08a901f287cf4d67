/*
 * Lets writers take turns by locks on single bytes: the constructor locks the byte of its arrival,
 * awaitFront() polls until no earlier byte is locked, and the destructor gives the place up.
 */
#include "platform/sql/writers_queue.h"

#include "platform/sql/connection.h"

#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace vorn {

using namespace std::chrono_literals;

PlaceInQueue::PlaceInQueue(const char* writeAheadLog) : file_(::open(writeAheadLog, O_RDONLY | O_CLOEXEC))
{
    // The lock belongs to this open file and not to the process, so threads of one process also
    // queue behind each other.
    struct flock place = {.l_type = F_RDLCK, .l_whence = SEEK_SET, .l_start = arrival_.count(), .l_len = 1};
    ::fcntl(file_, F_OFD_SETLK, &place);
}

PlaceInQueue::~PlaceInQueue()
{
    if (file_ >= 0)
        ::close(file_);
}

void PlaceInQueue::awaitFront(std::chrono::steady_clock::time_point deadline) const
{
    while (!isFirst() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
}

// Whoever has been there for longer than anybody waits has been suspended, and is passed over.
bool PlaceInQueue::isFirst() const
{
    const std::chrono::nanoseconds earliest = std::max(arrival_ - statementWait, 0ns);
    struct flock ahead = {.l_type = F_WRLCK,
        .l_whence = SEEK_SET,
        .l_start = earliest.count(),
        .l_len = (arrival_ - earliest).count()};
    // The write lock is only asked about, never taken. A failing call, as on a file that did not
    // open, counts as being first.
    return ::fcntl(file_, F_OFD_GETLK, &ahead) != 0 || ahead.l_type == F_UNLCK;
}

} // namespace vorn
