/*
 * Holds the rules that the SQL builders share: which values count as NULL, what form a value takes
 * to be stored or compared, and how columns are listed and ordered. Columns are passed as
 * positions in a layout. Condition gathers the text of a WHERE and its parameters side by side, in
 * the same order.
 */
#include "platform/sql/table_sql.h"

#include "platform/runtime/text.h"

#include <algorithm>

namespace vorn {

bool mayBeNull(Type type)
{
    return type == Type::date || type == Type::moment;
}

bool isNull(const Value& value)
{
    // An empty text or a zero is a value of its own, never NULL.
    return mayBeNull(value.type()) && value.blank();
}

Value comparableForm(const Column& column, const Value& value)
{
    // Unlike storedForm, this does not cut the text to the column's width.
    return column.type == Type::text ? Value(clip(value.text())) : value.as(column.type);
}

Value storedForm(const Column& column, const Value& value)
{
    if (column.type != Type::text)
        return value.as(column.type);
    return clip(left(wellFormed(value.text()), column.width));
}

std::string qualifiedName(const Column& column)
{
    return fmt::format("{}.{}", column.table, column.name);
}

std::string qualifiedNames(const Layout& table)
{
    std::vector<std::string> names;
    for (const Column* column : table.columns)
        names.push_back(qualifiedName(*column));
    return join(names, ", ");
}

std::vector<std::size_t> fullOrder(const Layout& table, const KeyDefinition& key)
{
    // Ending with the primary key leaves no ties between rows: key columns 2, 1 with primary key
    // 0, 1 give 2, 1, 0.
    std::vector<std::size_t> columns = key.columns;
    for (const std::size_t column : table.primaryKey().columns) {
        if (std::ranges::count(key.columns, column) == 0)
            columns.push_back(column);
    }
    return columns;
}

std::string orderBy(const Layout& table, const std::vector<std::size_t>& columns, bool descending)
{
    std::vector<std::string> terms;
    for (const std::size_t position : columns) {
        const Column& column = *table.columns[position];
        std::string& term = terms.emplace_back(qualifiedName(column));
        if (descending)
            term += " DESC";
        // NULLs change ends with the direction, so the descending order is the exact reverse of
        // the ascending one.
        if (mayBeNull(column.type))
            term += descending ? " NULLS LAST" : " NULLS FIRST";
    }
    return join(terms, ", ");
}

Condition& Condition::add(std::string_view term, const Parameters& parameters)
{
    // Terms are joined as they stand, so one with an OR must bring its own parentheses. Parameters
    // must be added in the order of their marks.
    text_.append(text_.empty() ? "" : " AND ").append(term);
    parameters_.insert(parameters_.end(), parameters.begin(), parameters.end());
    return *this;
}

Condition& Condition::add(const Condition& other)
{
    // Adding an empty condition would leave an AND with nothing after it.
    return other.text_.empty() ? *this : add(other.text_, other.parameters_);
}

Condition& Condition::addEquals(std::string_view expression, const Value& value)
{
    // In SQL nothing equals NULL, not even NULL, so = ? would find no row.
    return isNull(value) ? add(fmt::format("{} IS NULL", expression))
                         : add(fmt::format("{} = ?", expression), {value});
}

Condition& Condition::addEquals(const Column& column, const Value& value)
{
    return addEquals(qualifiedName(column), value);
}

std::string parameterMarks(std::size_t count)
{
    return join(std::vector<std::string>(count, "?"), ", ");
}

} // namespace vorn
