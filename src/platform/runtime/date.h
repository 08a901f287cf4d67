// Calendar dates, moments and the clock that tells them.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace vorn {

// A day of the calendar, or no date at all. The empty date sorts before every other.
class Date {
public:
    Date() = default;
    // Carries what does not fit: 31 April is 1 May, and month 13 is January of the next year. Empty when the
    // result falls outside the years 1 to 9999.
    Date(int year, int month, int day);

    // Empty unless that very day exists.
    static Date exactly(int year, int month, int day);
    // Reads yyyymmdd, yyyy-mm-dd or yyyy/mm/dd; empty for anything else.
    static Date parse(std::string_view text);

    bool empty() const { return dayNumber_ == 0; }
    // All three are 0 for the empty date.
    int year() const;
    int month() const;
    int day() const;
    int dayNumber() const { return dayNumber_; }

    Date plusDays(int days) const;
    // yyyymmdd, or nothing for the empty date.
    std::string digits() const;

private:
    int dayNumber_ = 0;
};

inline bool operator==(Date a, Date b)
{
    return a.dayNumber() == b.dayNumber();
}

inline std::strong_ordering operator<=>(Date a, Date b)
{
    return a.dayNumber() <=> b.dayNumber();
}

// Days from `b` until `a`.
inline int operator-(Date a, Date b)
{
    return a.dayNumber() - b.dayNumber();
}

struct Moment {
    Date date;
    int time = 0; // hundredths of a second since midnight

    // Reads a date, optionally followed by a blank and hh:mm:ss or hh:mm:ss.ff; empty for anything else.
    static Moment parse(std::string_view text);
    // yyyy-mm-dd hh:mm:ss.ff, or nothing when there is no date.
    std::string text() const;

    auto operator<=>(const Moment&) const = default;
};

// The local time. Tests put their own in its place.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Moment now() const;
    Date today() const { return now().date; }
};

} // namespace vorn
