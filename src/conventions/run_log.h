// The run log, `context.RRU`: a run clears it, appends to it, and shows it at the end.
#pragma once

#include "platform/sql/connection.h"

namespace vorn {

class Context;

// Opens the log for the user if it has grown since it had `sizeAtStart` bytes; otherwise clears it.
// When its file could not be written, a message says so and shows how it ends.
void showRunLog(Context& context, std::size_t sizeAtStart = 0);

// Appends "ERROR EN SENTENCIA SQL ", the statement and what the database said.
void logSqlError(Context& context, const SqlError& error);

// Appends "DOCUMENTO DESCUADRADO" and the two sums.
void logUnbalanced(Context& context, Amount debits, Amount credits);

} // namespace vorn
