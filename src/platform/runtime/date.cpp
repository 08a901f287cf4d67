/*
 * Keeps a date as one Julian day number, with 0 for no date, and a moment as a date plus
 * hundredths of a second. Year, month and day are worked back from the number through QDate.
 * Parsing goes through exactly, which refuses impossible days, whereas the constructor and
 * plusDays carry them over.
 */
#include "platform/runtime/date.h"

#include <QDateTime>
#include <fmt/core.h>

#include <charconv>

namespace vorn {
namespace {

int dayNumberOf(QDate date)
{
    const bool usable = date.isValid() && date.year() >= 1 && date.year() <= 9999;
    return usable ? static_cast<int>(date.toJulianDay()) : 0;
}

// -1 unless the text is all digits.
int digitsOf(std::string_view text)
{
    // Being unsigned, it makes from_chars refuse a minus sign, so "-1" fails just as "ab" does.
    unsigned short number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : -1;
}

int hundredthsOf(QTime time)
{
    return time.msecsSinceStartOfDay() / 10;
}

} // namespace

// Starting from 1 January keeps addMonths from clipping the day: month 14, day 31 of 2023 is 1
// February 2024 plus 30 days, 2 March.
Date::Date(int year, int month, int day)
    : dayNumber_(dayNumberOf(QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1)))
{
}

Date Date::exactly(int year, int month, int day)
{
    // A year of -1 from digitsOf passes isValid, since Qt has years before 1, but dayNumberOf then
    // makes the date empty.
    return QDate::isValid(year, month, day) ? Date(year, month, day) : Date();
}

Date Date::parse(std::string_view text)
{
    const bool separated = text.size() == 10 && text[4] == text[7] && (text[4] == '-' || text[4] == '/');
    if (!separated && text.size() != 8)
        return {};
    return exactly(digitsOf(text.substr(0, 4)), digitsOf(text.substr(separated ? 5 : 4, 2)),
        digitsOf(text.substr(text.size() - 2)));
}

int Date::year() const
{
    return empty() ? 0 : QDate::fromJulianDay(dayNumber_).year();
}

int Date::month() const
{
    return empty() ? 0 : QDate::fromJulianDay(dayNumber_).month();
}

int Date::day() const
{
    return empty() ? 0 : QDate::fromJulianDay(dayNumber_).day();
}

Date Date::plusDays(int days) const
{
    // The empty date stays empty, as Qt has no year 0 to start from.
    return Date(year(), month(), day() + days);
}

std::string Date::digits() const
{
    return empty() ? "" : fmt::format("{:04}{:02}{:02}", year(), month(), day());
}

Moment Moment::parse(std::string_view text)
{
    const auto blank = text.find(' ');
    const Date date = Date::parse(text.substr(0, blank));
    if (blank == text.npos || date.empty())
        return {date};
    text.remove_prefix(blank + 1);
    const QTime time = QTime::fromString(QString::fromUtf8(text.data(), std::ssize(text)), Qt::ISODateWithMs);
    // A bad time discards the date as well.
    return time.isValid() ? Moment{date, hundredthsOf(time)} : Moment{};
}

std::string Moment::text() const
{
    if (date.empty())
        return "";
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:02}", date.year(), date.month(), date.day(),
        time / 360000, time / 6000 % 60, time / 100 % 60, time % 100);
}

Moment Clock::now() const
{
    // Read once, so that date and time fall on the same side of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return {Date(now.date().year(), now.date().month(), now.date().day()), hundredthsOf(now.time())};
}

} // namespace vorn
