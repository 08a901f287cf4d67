// One value of any type that a column, a variable or a list cell can hold.
#pragma once

#include "platform/runtime/amount.h"
#include "platform/runtime/date.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace vorn {

enum class Type : std::uint8_t { text, integer, real, date, moment };

// Reads as any type: a text that spells no number is 0, and SQL's NULL is the empty text.
class Value {
public:
    Value();
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(int number);
    Value(std::int64_t number);
    Value(double number);
    Value(Amount amount);
    Value(Date date);
    Value(Moment moment);

    // Out of line, because a record has dozens of values and every procedure copies records.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Type type() const { return static_cast<Type>(held_.index()); }
    // An empty text, a zero or no date.
    bool blank() const;

    // Numbers with a decimal point and no exponent; dates as yyyymmdd.
    std::string text() const;
    std::int64_t integer() const;
    double real() const;
    Amount amount() const { return Amount(real()); }
    Date date() const;
    Moment moment() const;
    Value as(Type type) const;

    // The text itself, not a copy. Only for a value of that type.
    const std::string& heldText() const;

    // Values of different types are never equal. Texts sort by their bytes, as the database's keys do.
    bool operator==(const Value&) const;
    std::partial_ordering operator<=>(const Value&) const;

private:
    std::variant<std::string, std::int64_t, double, Date, Moment> held_;
};

} // namespace vorn
