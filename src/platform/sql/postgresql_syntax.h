// Respells our statements for PostgreSQL, so that they mean there what they mean on SQLite.
#pragma once

#include "platform/sql/dialect.h"

#include <string>
#include <string_view>

namespace vorn {

// Numbers the ? marks, takes the backslash's powers away in LIKE, spells out EXACT_SUM, and has UPPER follow
// `caseCollation`, since the columns' own collation knows only ASCII. Literals and comments are left alone.
std::string toPostgresql(std::string_view statement, std::string_view caseCollation);

// The rows as one array for each column, which the query unnests: its text is the same for any number of
// rows.
RowsQuery rowsAsArrays(
    const Dialect& dialect, const std::vector<Type>& columns, std::span<const std::vector<Value>> rows);

} // namespace vorn
