// Fields: the named, typed variables of which records are made and to which controls are bound.
#pragma once

#include "platform/runtime/value.h"

#include <fmt/format.h>

namespace vorn {

class Record;

struct Column {
    std::string_view table; // or the prefix of a group that is no table: GLO, LOC
    std::string_view name;
    Type type;
    std::size_t width = 0; // of a text, in characters
};

// Assigning to a field changes its value, never its name or width. A text is cut to the width and kept
// without trailing blanks.
class Field {
public:
    Field(Record& owner, const Column& column);
    Field(const Field&) = default;
    Field(Field&&) = default;
    Field& operator=(const Field& other);

    const Column& column() const { return *column_; }
    std::string name() const;    // MCH:CUENTA
    std::string sqlName() const; // MCH.CUENTA

    const Value& value() const { return value_; }
    operator const Value&() const { return value_; }
    bool blank() const { return value_.blank(); }

    void set(const Value& value);
    void clear();

private:
    const Column* column_;
    Value value_;
};

class TextField : public Field {
public:
    using Field::Field;
    TextField& operator=(std::string_view text) { return set(text), *this; }

    const std::string& text() const { return value().heldText(); }
    operator const std::string&() const { return text(); }
    operator std::string_view() const { return text(); }

    bool operator==(std::string_view other) const { return text() == other; }
    bool operator==(const TextField& other) const { return text() == other.text(); }
    std::strong_ordering operator<=>(std::string_view other) const { return text() <=> other; }
    std::strong_ordering operator<=>(const TextField& other) const { return text() <=> other.text(); }
};

std::string operator+(const TextField& a, const TextField& b);
std::string operator+(const TextField& a, std::string_view b);
std::string operator+(std::string_view a, const TextField& b);

class IntegerField : public Field {
public:
    using Field::Field;
    IntegerField& operator=(std::int64_t number) { return set(number), *this; }
    operator std::int64_t() const { return value().integer(); }
};

class RealField : public Field {
public:
    using Field::Field;
    RealField& operator=(double number) { return set(number), *this; }
    RealField& operator=(Amount amount) { return set(amount), *this; }

    Amount amount() const { return value().amount(); }
    operator double() const { return value().real(); }
};

class DateField : public Field {
public:
    using Field::Field;
    DateField& operator=(Date date) { return set(date), *this; }

    Date date() const { return value().date(); }
    operator Date() const { return date(); }
};

class MomentField : public Field {
public:
    using Field::Field;
    MomentField& operator=(Moment moment) { return set(moment), *this; }
    Moment moment() const { return value().moment(); }
};

} // namespace vorn

template <>
struct fmt::formatter<vorn::TextField> : formatter<string_view> {
    auto format(const vorn::TextField& field, format_context& context) const
    {
        return formatter<string_view>::format(field.text(), context);
    }
};
