/*
 * Links the fields of a record struct to its layout of columns, keys and offsets. While a record
 * has a draft, its fields and keys enter themselves there as they are constructed; after that, a
 * field is found by adding the layout's offset to the record's own address. Reading, writing,
 * clearing and comparing go through that lookup in column order.
 */
#include "platform/runtime/record.h"

#include "platform/runtime/text.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace vorn {

std::size_t Layout::position(std::string_view column) const
{
    const auto named = [&](const Column* candidate) { return equalsIgnoringCase(candidate->name, column); };
    return std::ranges::find_if(columns, named) - columns.begin();
}

const KeyDefinition& Layout::primaryKey() const
{
    const auto found = std::ranges::find_if(keys, &KeyDefinition::primary);
    assert(found != keys.end() && "every table declares a primary key");
    return *found;
}

Key::Key(Record& owner, std::string_view name, bool primary, std::initializer_list<FieldReference> columns)
    : layout_(owner.layout_), name_(name)
{
    if (!owner.draft_)
        return;
    KeyDefinition definition{name, primary};
    // The fields must be declared ahead of the key, since a column not yet in the draft would get
    // the number of columns as its position.
    for (const auto& [field] : columns)
        definition.columns.push_back(layout_->position(field->column().name));
    owner.draft_->keys.push_back(std::move(definition));
}

const KeyDefinition& Key::definition() const
{
    // The name is the only link to the definition, so the keys of one table need different names.
    return *std::ranges::find(layout_->keys, name_, &KeyDefinition::name);
}

void Record::declare(const Field& field)
{
    if (!draft_)
        return;
    draft_->columns.push_back(&field.column());
    // Holds for all records of the struct, provided that the field is a member of it.
    draft_->offsets.push_back(reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(this));
}

const Field& Record::field(std::size_t position) const
{
    return *reinterpret_cast<const Field*>(reinterpret_cast<const char*>(this) + layout_->offsets[position]);
}

Field& Record::field(std::size_t position)
{
    return const_cast<Field&>(std::as_const(*this).field(position));
}

std::vector<Value> Record::values() const
{
    std::vector<Value> values;
    values.reserve(layout_->columns.size());
    for (std::size_t position = 0; position < layout_->columns.size(); ++position)
        values.push_back(field(position).value());
    return values;
}

void Record::setValues(const std::vector<Value>& values)
{
    for (std::size_t position = 0; position < layout_->columns.size(); ++position)
        field(position).set(values[position]);
}

void Record::clear()
{
    for (std::size_t position = 0; position < layout_->columns.size(); ++position)
        field(position).clear();
}

bool Record::operator==(const Record& other) const
{
    // Layouts are not compared, only the values in their order.
    return values() == other.values();
}

} // namespace vorn
