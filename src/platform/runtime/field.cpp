/*
 * Gives a field its column's shape: a value that comes in through set is converted to the column's
 * type, and a text is cut to its width and clipped.
 */
#include "platform/runtime/field.h"

#include "platform/runtime/record.h"
#include "platform/runtime/text.h"

namespace vorn {

Field::Field(Record& owner, const Column& column) : column_(&column)
{
    if (column.type != Type::text)
        clear();
    // The defaulted copy and move constructors do not do this, so a copied field is not declared
    // to a record by being copied.
    owner.declare(*this);
}

Field& Field::operator=(const Field& other)
{
    // The same column means the same type and width, so the value already fits.
    if (column_ == other.column_)
        value_ = other.value_;
    else
        set(other.value_);
    return *this;
}

std::string Field::name() const
{
    return fmt::format("{}:{}", column_->table, column_->name);
}

std::string Field::sqlName() const
{
    return fmt::format("{}.{}", column_->table, column_->name);
}

void Field::set(const Value& value)
{
    // Another type meant for a text column is first turned into text, then passes through set
    // again to be cut.
    if (column_->type != Type::text)
        value_ = value.as(column_->type);
    else if (value.type() == Type::text)
        value_ = clip(left(value.heldText(), column_->width));
    else
        set(value.text());
}

void Field::clear()
{
    value_ = Value().as(column_->type);
}

std::string operator+(const TextField& a, const TextField& b)
{
    return a.text() + b.text();
}

std::string operator+(const TextField& a, std::string_view b)
{
    return std::string(a.text()).append(b);
}

std::string operator+(std::string_view a, const TextField& b)
{
    return std::string(a).append(b.text());
}

} // namespace vorn
