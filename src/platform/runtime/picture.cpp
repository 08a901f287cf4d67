/*
 * Takes picture strings apart and uses what they say to show values and to read typed text back.
 * The constructor fills the fields from left to right; format and parse then switch on the kind it
 * found, and the digit helpers below do the shared work. Numbers are rounded and measured as
 * strings of decimal digits, so that binary fractions do not disturb the result. A blank number,
 * date or time is a value of its own, while text that does not fit the picture gives nothing.
 */
#include "platform/runtime/picture.h"

#include "platform/runtime/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>

namespace vorn {
namespace {

constexpr std::string_view digitCharacters = "0123456789";

// True for an empty text as well, which digitGroups then returns as one empty group.
bool allDigits(std::string_view text)
{
    return text.find_first_not_of(digitCharacters) == text.npos;
}

// Gives 0 for no digits, and also for a number too large for an int, since from_chars then leaves
// its target alone. parseTime counts on the first for seconds that were not typed.
int toInt(std::string_view digits)
{
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

// Takes the digits that a text starts with off it.
std::string_view takeDigits(std::string_view& text)
{
    const auto digits = text.substr(0, text.find_first_not_of(digitCharacters));
    text.remove_prefix(digits.size());
    return digits;
}

bool take(std::string_view& text, char character)
{
    const bool there = text.starts_with(character);
    text.remove_prefix(there);
    return there;
}

// The digits of a magnitude with `decimals` of them after the point, which is left out. It rounds the
// shortest numeral that stands for the number, so that 1.005 is the half that it was meant to be.
std::string roundedDigits(const Value& value, std::size_t decimals)
{
    std::string numeral = value.type() == Type::integer ? value.text() : Value(value.real()).text();
    std::erase(numeral, '-');
    // Without a point, find gives npos and the whole numeral is taken as the whole part.
    const std::size_t whole = std::min(numeral.find('.'), numeral.size());
    std::erase(numeral, '.');
    if (!allDigits(numeral))
        return std::string(decimals + 1, '0');
    // Keeps one digit more than is wanted, to round by. With 2 decimals 1.005 is "1005" here,
    // loses its 5 and becomes "101"; the integer 7 becomes "7000" and then "700".
    numeral.resize(whole + decimals + 1, '0');

    bool carry = numeral.back() >= '5';
    numeral.pop_back();
    // A carry runs left through the nines. With 2 decimals 9.995 leaves "999", which turns into
    // "000" with the carry still set, and so needs the extra 1 in front: "1000".
    for (auto digit = numeral.rbegin(); carry && digit != numeral.rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    return carry ? '1' + numeral : numeral;
}

// The groups of digits between separators. Digits typed without any are cut to `widths`, the last taking the
// rest. Nothing when the text holds anything else.
std::vector<std::string_view> digitGroups(
    std::string_view text, std::string_view separators, std::span<const std::size_t> widths)
{
    std::vector<std::string_view> groups;
    if (allDigits(text)) {
        // A width is cut off only while more digits than that remain, so no empty group arises:
        // with 4 and 2, "20250131" gives 2025, 01 and 31, but with 2 and 2, "3112" gives just 31
        // and 12.
        for (const std::size_t width : widths) {
            if (text.size() > width) {
                groups.push_back(text.substr(0, width));
                text.remove_prefix(width);
            }
        }
        groups.push_back(text);
        return groups;
    }
    for (;;) {
        groups.push_back(takeDigits(text));
        // An empty group means a separator at the start, at the end or next to another one.
        if (groups.back().empty() || (!text.empty() && separators.find(text[0]) == text.npos))
            return {};
        if (text.empty())
            return groups;
        text.remove_prefix(1);
    }
}

std::optional<Value> parseDate(std::string_view typed, bool yearFirst)
{
    if (typed.empty())
        return Date();
    const std::size_t widths[] = {yearFirst && typed.size() > 6 ? 4u : 2u, 2};
    auto groups = digitGroups(typed, "./-", widths);
    if (groups.size() != 3)
        return {};
    // From here on the order is day, month, year. A first group of four digits can only be a year,
    // so 2025-01-31 is understood under a day-first picture too.
    if (yearFirst || groups[0].size() == 4)
        std::ranges::reverse(groups);
    if (groups[0].size() > 2 || groups[1].size() > 2 || (groups[2].size() != 2 && groups[2].size() != 4))
        return {};

    // Two digits fall between 1970 and 2069: 69 is 2069 and 70 is 1970.
    int year = toInt(groups[2]);
    if (groups[2].size() == 2)
        year += year < 70 ? 2000 : 1900;
    const Date date = Date::exactly(year, toInt(groups[1]), toInt(groups[0]));
    // An empty date is what a blank entry gives, so typed digits that come out as one are turned
    // down instead.
    return date.empty() ? std::nullopt : std::optional<Value>(date);
}

std::optional<Value> parseTime(std::string_view typed)
{
    // The same value as midnight.
    if (typed.empty())
        return 0;
    const std::string text = upper(typed);
    const bool afternoon = text.ends_with("PM");
    const bool marked = afternoon || text.ends_with("AM");
    const std::size_t widths[] = {2, 2};
    auto groups =
        digitGroups(trim(std::string_view(text).substr(0, text.size() - (marked ? 2 : 0))), ":.", widths);
    // Hours alone are not enough; minutes must be there, seconds may be left out.
    if (groups.size() < 2 || groups.size() > 3 ||
        std::ranges::any_of(groups, [](auto g) { return g.size() > 2; }))
        return {};
    groups.resize(3);

    const int hour = toInt(groups[0]), minute = toInt(groups[1]), second = toInt(groups[2]);
    if (hour > (marked ? 12 : 23) || minute > 59 || second > 59)
        return {};
    // With a mark, 12 counts as 0 before the afternoon's 12 hours are added: 12:30 AM is half past
    // midnight and 12:30 PM half past noon. 1:30 PM gives 13 * 60 + 30 = 810 minutes, or 4,860,000
    // hundredths.
    return (((marked ? hour % 12 + (afternoon ? 12 : 0) : hour) * 60 + minute) * 60 + second) * 100;
}

} // namespace

Picture::Picture(std::string_view picture)
{
    const std::string capitals = upper(trim(picture));
    std::string_view rest = capitals;
    take(rest, '@');
    if (take(rest, 'N')) {
        kind_ = Kind::number;
        sign_ = take(rest, '-') ? Sign::minus : take(rest, '(') ? Sign::brackets : Sign::none;
        // Must look before the width is read, which takes the zero along with the other digits.
        zeroFilled_ = rest.starts_with('0');
        width_ = toInt(takeDigits(rest));
        decimals_ = take(rest, '.') ? toInt(takeDigits(rest)) : 0;
        blankWhenZero_ = rest.find('B') != rest.npos;
    } else if (rest.starts_with('D') || rest.starts_with('T')) {
        kind_ = rest[0] == 'D' ? Kind::date : Kind::time;
        rest.remove_prefix(1);
        layout_ = toInt(takeDigits(rest));
        separator_ = take(rest, '.') ? '.' : kind_ == Kind::date ? '/' : ':';
        // Measured on a sample, so layout_ and separator_ have to be set by now. A moment serves
        // both kinds, as format takes its date or its time. "@d6." gives 01.01.2000 and a width of
        // 10.
        width_ = static_cast<int>(format(Moment{Date(2000, 1, 1), 0}).size());
    } else if (take(rest, 'S')) {
        width_ = toInt(takeDigits(rest));
    }
}

std::string Picture::format(const Value& value) const
{
    switch (kind_) {
    case Kind::number:
        return formatNumber(value);
    case Kind::date:
        return formatDate(value.date());
    case Kind::time:
        return formatTime(
            value.type() == Type::moment ? value.moment().time : static_cast<int>(value.integer()));
    default:
        return std::string(trim(value.text()));
    }
}

std::string Picture::formatPadded(const Value& value) const
{
    const auto width = static_cast<std::size_t>(width_);
    // A text picture without a width neither cuts nor pads.
    if (kind_ == Kind::text)
        return width ? padded(value.text(), width) : value.text();
    return fmt::format("{:>{}}", format(value), width);
}

std::optional<Value> Picture::parse(std::string_view typed) const
{
    switch (kind_) {
    case Kind::number:
        return parseNumber(trim(typed));
    case Kind::date:
        return parseDate(trim(typed), yearFirst());
    case Kind::time:
        return parseTime(trim(typed));
    default:
        // Too long a text is refused rather than cut; a width of 0 accepts any length.
        if (width_ && characterCount(clip(typed)) > static_cast<std::size_t>(width_))
            return {};
        return Value(clip(typed));
    }
}

std::string Picture::expectation() const
{
    switch (kind_) {
    case Kind::number:
        // The limit comes from wholeDigits, as it does in parseNumber, so the message promises
        // just what is accepted.
        return fmt::format("Escriba un número {}de hasta {} {}{}.", sign_ == Sign::none ? "sin signo " : "",
            wholeDigits(), wholeDigits() == 1 ? "cifra" : "cifras",
            decimals_ ? fmt::format(" y {} decimales, separados por un punto", decimals_)
                      : ", sin decimales");
    case Kind::date:
        return fmt::format("Escriba una fecha válida, como {}.", formatDate(Date(2025, 12, 31)));
    case Kind::time:
        return fmt::format("Escriba una hora válida, como {}.", formatTime((23 * 60 + 30) * 6000));
    default:
        return fmt::format("Escriba un texto de hasta {} caracteres.", width_);
    }
}

// Years and codes of up to four digits are not quantities.
bool Picture::grouped() const
{
    return !zeroFilled_ && (decimals_ > 0 || width_ > 4);
}

// The separators are not counted: a number that is typed in the picture's positions fits.
int Picture::wholeDigits() const
{
    // However wide the picture, no more than a double holds: a longer amount would lose its own cents, and
    // those of every balance that it is added to.
    const int held = std::numeric_limits<double>::digits10 - decimals_;
    // Takes off the point with its decimals and the positions of the sign. @n-21.2 leaves 21 - 3 -
    // 1 = 17, which the 15 digits of a double, less 2 decimals, bring down to 13; @n5.2 leaves 2.
    return std::max(1, std::min(held, width_ - (decimals_ ? decimals_ + 1 : 0) - static_cast<int>(sign_)));
}

std::string Picture::formatNumber(const Value& value) const
{
    const auto decimals = static_cast<std::size_t>(decimals_);
    std::string text = roundedDigits(value, decimals);
    // Judged after rounding, so that -0.004 with 2 decimals is shown as 0.00 without a minus, or
    // as blank under B.
    const bool zero = text.find_first_not_of('0') == text.npos;
    if (zero && blankWhenZero_)
        return {};
    const bool negative = value.real() < 0 && !zero;

    std::size_t whole = text.size() - decimals;
    if (decimals)
        text.insert(whole, 1, '.');
    // Works from the right, so the positions still to come do not shift: 1234567.89 gets a comma
    // at 4 and then at 1, giving 1,234,567.89.
    while (grouped() && whole > 3)
        text.insert(whole -= 3, 1, ',');
    // Leaves a position for the minus that is put on below: under @n06, -42 is filled to 00042 and
    // ends as -00042.
    if (zeroFilled_)
        text = fmt::format("{:0>{}}", text, std::max(0, width_ - negative));

    if (!negative)
        return text;
    return sign_ == Sign::brackets ? '(' + text + ')' : '-' + text;
}

std::string Picture::formatDate(Date date) const
{
    if (date.empty())
        return {};
    if (layout_ == 12)
        return date.digits();
    if (yearFirst())
        return fmt::format("{1:04}{0}{2:02}{0}{3:02}", separator_, date.year(), date.month(), date.day());
    const bool shortYear = layout_ == 5;
    return fmt::format("{1:02}{0}{2:02}{0}{3:0{4}}", separator_, date.day(), date.month(),
        shortYear ? date.year() % 100 : date.year(), shortYear ? 2 : 4);
}

std::string Picture::formatTime(int hundredths) const
{
    // Fractions of a second, and seconds under layout 7, are dropped and not rounded.
    const int hour = hundredths / 360'000, minute = hundredths / 6000 % 60, second = hundredths / 100 % 60;
    if (layout_ == 7)
        return fmt::format("{:02}{}{:02}", hour, separator_, minute);
    const bool marked = layout_ == 6;
    // Hour 0 becomes 12 and 13 becomes 1, since (0 + 11) % 12 + 1 is 12 and (13 + 11) % 12 + 1 is
    // 1.
    return fmt::format("{1:02}{0}{2:02}{0}{3:02}{4}", separator_, marked ? (hour + 11) % 12 + 1 : hour,
        minute, second,
        !marked         ? ""
            : hour < 12 ? "AM"
                        : "PM");
}

std::optional<Value> Picture::parseNumber(std::string_view typed) const
{
    if (typed.empty())
        return decimals_ ? Value(0.0) : Value(0);

    bool negative = take(typed, '-');
    if (!negative && !take(typed, '+')) {
        // A minus may also follow the number, and brackets mean the same. The opening bracket is
        // taken only when the closing one is there; an unmatched one stays and fails the check for
        // leftovers below.
        negative = typed.ends_with('-') || (typed.ends_with(')') && take(typed, '('));
        typed.remove_suffix(negative);
    }

    std::string whole(takeDigits(typed));
    while (take(typed, ',')) {
        // "12,50" is somebody's twelve and a half, and must not become 1250.
        const auto group = takeDigits(typed);
        if (whole.empty() || group.size() < 3)
            return {};
        whole += group;
    }
    const std::string_view fraction = take(typed, '.') ? takeDigits(typed) : "";
    if (!typed.empty() || (whole.empty() && fraction.empty()))
        return {};

    // Zeros that add nothing do not count against the picture: 007.500 has one whole digit and one
    // decimal. When there are only zeros, the whole part becomes empty and the count 0.
    whole.erase(0, whole.find_first_not_of('0'));
    const auto fractionDigits = static_cast<int>(fraction.find_last_not_of('0') + 1);
    if (std::ssize(whole) > wholeDigits() || fractionDigits > decimals_)
        return {};

    // The added zeros complete a numeral that lacks either side: ".5" is read as 0.50 and "5" as
    // 05.0.
    const double magnitude = toNumber(fmt::format("0{}.{}0", whole, fraction));
    if (negative && magnitude != 0 && sign_ == Sign::none)
        return {};
    // Subtracting from 0 keeps a typed -0 from becoming a negative zero, which plain negation
    // would give.
    return Value(negative ? 0 - magnitude : magnitude).as(decimals_ ? Type::real : Type::integer);
}

} // namespace vorn
