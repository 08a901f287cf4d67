// Pictures: how a value is shown, and how what the user types is read back.
#pragma once

#include "platform/runtime/value.h"

#include <optional>

namespace vorn {

// The leading @ is optional and case does not matter.
//
//   @s20                  a text of 20 characters
//   @n-21.2  @n(21.2)     21 positions, 2 decimals, thousands separated; negative with a minus or in brackets
//   @n18.2b  @n06         zero shown blank; filled with leading zeros
//   @d5.  @d6.  @d10  @d12    dd.mm.yy   dd.mm.yyyy   yyyy/mm/dd   yyyymmdd
//   @t4.  @t6  @t7        times of day, from hundredths of a second
//
// A number never loses its sign or digits to a picture that has no room for them, and a text is shown whole.
class Picture {
public:
    enum class Kind { text, number, date, time };

    Picture() = default;
    Picture(std::string_view picture);
    Picture(const char* picture) : Picture(std::string_view(picture)) {}

    Kind kind() const { return kind_; }
    // In characters.
    int width() const { return width_; }
    int decimals() const { return decimals_; }

    // Without blanks around it.
    std::string format(const Value& value) const;
    // In at least `width()` characters, numbers to the right. Only a text is cut.
    std::string formatPadded(const Value& value) const;

    // Nothing when the text is no value of this picture; `expectation()` then tells the user what would be.
    std::optional<Value> parse(std::string_view typed) const;
    std::string expectation() const;

private:
    // Each is worth the positions that it takes.
    enum class Sign { none = 0, minus = 1, brackets = 2 };

    bool grouped() const;
    bool yearFirst() const { return layout_ == 10 || layout_ == 12; }
    int wholeDigits() const;
    std::string formatNumber(const Value& value) const;
    std::string formatDate(Date date) const;
    std::string formatTime(int hundredths) const;
    std::optional<Value> parseNumber(std::string_view typed) const;

    Kind kind_ = Kind::text;
    int width_ = 0;
    int decimals_ = 0;
    Sign sign_ = Sign::none;
    bool zeroFilled_ = false;
    bool blankWhenZero_ = false;
    int layout_ = 0; // the number of a date or time picture
    char separator_ = '.';
};

} // namespace vorn
