/*
 * Holds one value and converts it to whichever type is asked for. The variant's index serves as
 * the `Type`, so its alternatives and the enum must keep the same order. `integer` rounds what
 * `real` gives, and `moment` parses what `text` gives; these calls into one another end because a
 * held value is taken straight from the variant by the reader of its type.
 */
#include "platform/runtime/value.h"

#include "platform/runtime/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vorn {
namespace {

std::string plainNumeral(double number)
{
    char digits[400];
    // Adding 0.0 turns a negative zero into a plain one, so that it reads "0" and not "-0". The
    // buffer has room for the 309 digits of the largest double.
    return {digits, std::to_chars(digits, std::end(digits), number + 0.0, std::chars_format::fixed).ptr};
}

} // namespace

// The first alternative is the string, so a default value is an empty text.
Value::Value() = default;
Value::Value(std::string text) : held_(std::move(text)) {}
Value::Value(std::string_view text) : held_(std::string(text)) {}
Value::Value(const char* text) : held_(std::string(text)) {}
Value::Value(int number) : held_(std::int64_t{number}) {}
Value::Value(std::int64_t number) : held_(number) {}
Value::Value(double number) : held_(number) {}
// An amount is kept as a real, and `type` no longer tells the two apart.
Value::Value(Amount amount) : held_(amount.toDouble()) {}
Value::Value(Date date) : held_(date) {}
Value::Value(Moment moment) : held_(moment) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

bool Value::blank() const
{
    switch (type()) {
    case Type::text:
        // The text "0" is not blank, although it reads as the number 0.
        return clip(heldText()).empty();
    case Type::integer:
    case Type::real:
        return real() == 0;
    default:
        return date().empty();
    }
}

std::string Value::text() const
{
    switch (type()) {
    case Type::text:
        return heldText();
    case Type::integer:
        return std::to_string(integer());
    case Type::real:
        return plainNumeral(real());
    case Type::date:
        return date().digits();
    default:
        return moment().text();
    }
}

std::int64_t Value::integer() const
{
    // Taken directly, because a double would lose digits beyond 2^53.
    if (const auto* number = std::get_if<std::int64_t>(&held_))
        return *number;
    // The clamp keeps llround within 64 bits. Halves go away from zero: 2.5 gives 3 and -2.5 gives
    // -3.
    return std::llround(std::clamp(real(), -9e18, 9e18));
}

double Value::real() const
{
    switch (type()) {
    case Type::text:
        return toNumber(heldText());
    case Type::integer:
        return static_cast<double>(integer());
    case Type::real:
        return std::get<double>(held_);
    default:
        return 0;
    }
}

Date Value::date() const
{
    return moment().date;
}

Moment Value::moment() const
{
    switch (type()) {
    case Type::date:
        return {std::get<Date>(held_)};
    case Type::moment:
        return std::get<Moment>(held_);
    default:
        return Moment::parse(text());
    }
}

Value Value::as(Type type) const
{
    // Each result goes through the constructor for its type, so the answer has the type asked for
    // even where the content could not be read: "abc" as an integer is 0.
    switch (type) {
    case Type::text:
        return text();
    case Type::integer:
        return integer();
    case Type::real:
        return real();
    case Type::date:
        return date();
    default:
        return moment();
    }
}

const std::string& Value::heldText() const
{
    return std::get<std::string>(held_);
}

bool Value::operator==(const Value& other) const
{
    return held_ == other.held_;
}

std::partial_ordering Value::operator<=>(const Value& other) const
{
    // The position in the variant is compared first, so a text sorts before an integer whatever
    // they hold. The order is partial because a real may be NaN.
    return held_ <=> other.held_;
}

} // namespace vorn
