/*
 * Makes row ids from a clock that does not repeat a moment within the process, and adds rows again
 * under a new id when the database reports a duplicate key.
 */
#include "suite/identifiers.h"

#include "dictionary/context.h"

#include <mutex>
#include <utility>

namespace vorn {
namespace {

// Time counts hundredths of a second, so 8,639,999 is the day's last tick and is followed by 0 of
// the next day.
Moment tickAfter(Moment moment)
{
    constexpr int ticksInADay = 24 * 60 * 60 * 100;
    if (moment.time + 1 < ticksInADay)
        return {moment.date, moment.time + 1};
    return {moment.date.plusDays(1), 0};
}

} // namespace

Moment idMoment(const Clock& clock)
{
    static std::mutex mutex;
    static Moment last;

    const Moment now = clock.now();
    const std::lock_guard lock(mutex);
    // When the clock stands still or is set back, the ids go on from the last one: 500 after 500
    // becomes 501.
    last = now > last ? now : tickAfter(last);
    return last;
}

std::string newSiteId(const Context& context)
{
    const Moment moment = idMoment(context.clock);
    return fmt::format("{}{}{}{}", context.GLO.CIAUSR, context.GLO.IDSEDE, moment.date.digits(), moment.time);
}

std::string newClockId(const Context& context)
{
    const Moment moment = idMoment(context.clock);
    return fmt::format("{}{:08}", moment.date.digits(), moment.time);
}

void retryWhileIdsClash(const std::function<void()>& add)
{
    // So many clashes in a row mean that it is not the id that repeats.
    constexpr int mostAttempts = 10'000;

    for (int attempt = 1;; ++attempt) {
        try {
            return add();
        } catch (const SqlError& error) {
            if (error.kind() != SqlError::Kind::duplicateKey || attempt == mostAttempts)
                throw;
        }
    }
}

void addRowWithFreeId(const Context& context, FileManager& file, TextField& id, IdMaker newId)
{
    bool needsId = id.blank();
    retryWhileIdsClash([&] {
        // The first pass keeps an id already given; each later pass follows a clash and replaces
        // it.
        if (std::exchange(needsId, true))
            id = newId(context);
        file.addRow();
    });
}

} // namespace vorn
