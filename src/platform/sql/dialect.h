// The few pieces of SQL that the two engines cannot share.
#pragma once

#include "platform/runtime/field.h"
#include "platform/runtime/value.h"

#include <span>
#include <vector>

namespace vorn {

// A query that answers rows given to it, and its parameters.
struct RowsQuery {
    std::string text;
    std::vector<Value> parameters;
};

class Dialect {
public:
    // Statements that must have run before a table is created.
    virtual std::vector<std::string> prerequisites() const = 0;
    virtual std::string_view typeName(Type type) const = 0;
    // The type of a text that compares without regard to case.
    virtual std::string_view caselessTypeName() const = 0;
    // What follows a column in an index so that NULL comes first.
    virtual std::string_view nullsFirstInIndex() const = 0;
    // What follows the columns of an index that ends with the primary key, and so never holds two entries
    // alike.
    virtual std::string_view uniqueEntriesIndex() const = 0;
    // Counts the tables whose name is the parameter.
    virtual std::string_view countTablesNamed() const = 0;
    // Counts the other programs that have locked or written to one of these tables, whose names are the
    // parameter, joined by commas. Empty where nobody can write without taking turns.
    virtual std::string_view countOutsideHolders() const = 0;
    // The column's value as a field holds it after reading it, in whatever form another program stored it.
    virtual std::string asRead(const Column& column) const = 0;
    // Answers the rows, at most `rowsAtOnce()` of them, with columns of these types named column1, column2
    // and so on. Its text depends on the types and on a few lengths, as many as `room` or more, so that it is
    // compiled once. It may take the values out of the rows.
    virtual RowsQuery rowsQuery(
        const std::vector<Type>& columns, std::span<std::vector<Value>> rows, std::size_t room) const = 0;
    virtual std::size_t rowsAtOnce() const = 0;

protected:
    ~Dialect() = default;
};

} // namespace vorn
