// The pieces from which statements about a declared table are put together.
#pragma once

#include "platform/runtime/record.h"
#include "platform/sql/connection.h"

namespace vorn {

// Only an empty date or moment is stored as NULL.
bool mayBeNull(Type type);
bool isNull(const Value& value);

// The value in the column's type and, if a text, without trailing blanks: fit to compare with the column.
Value comparableForm(const Column& column, const Value& value);
// The same, and cut to the column's width: what the column would hold.
Value storedForm(const Column& column, const Value& value);

// MCH.CUENTA
std::string qualifiedName(const Column& column);
// MCH.COMPANIA, MCH.ANO, ... for all the table's columns.
std::string qualifiedNames(const Layout& table);

// The key's columns, then the rest of the primary key's: an order without ties, and the columns of its index.
std::vector<std::size_t> fullOrder(const Layout& table, const KeyDefinition& key);
// What follows ORDER BY. Empty dates come before all others.
std::string orderBy(const Layout& table, const std::vector<std::size_t>& columns, bool descending = false);

// Terms joined by AND, with the values of their parameters.
class Condition {
public:
    Condition& add(std::string_view term, const Parameters& parameters = {});
    Condition& add(const Condition& other);
    // An empty date equals an empty date, though NULL does not equal NULL.
    Condition& addEquals(std::string_view expression, const Value& value);
    Condition& addEquals(const Column& column, const Value& value);

    // With a blank and WHERE in front; nothing when there are no terms.
    std::string where() const { return text_.empty() ? "" : " WHERE " + text_; }
    const Parameters& parameters() const { return parameters_; }

private:
    std::string text_;
    Parameters parameters_;
};

// ?, ?, ?
std::string parameterMarks(std::size_t count);

} // namespace vorn
