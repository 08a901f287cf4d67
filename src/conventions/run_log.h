// The run log, `context.RRU`: a run clears it, appends to it, and shows it at the end.
#pragma once

#include "platform/sql/connection.h"

namespace vorn {

class Context;

// Opens the log for the user if it has grown since it had `sizeAtStart` bytes; otherwise clears it.
// When its file could not be written, a message says so and shows how it ends.
void showRunLog(Context& context, std::size_t sizeAtStart = 0);

// Tells the user, once the run's transaction has been rolled back and before the run shows anything else,
// what it could not do and the database's reason. When the connection was lost, nobody knows whether the last
// commit was kept, and the user is told to look.
void tellRunFailure(Context& context, std::string_view notDone, const SqlError& error);

// Appends the opening, the statement with its values and what the database said. A statement too long for the
// line is cut, so that the reason is always there.
void logSqlError(
    Context& context, const SqlError& error, std::string_view opening = "ERROR EN SENTENCIA SQL ");

// Appends "DOCUMENTO DESCUADRADO" and the two sums.
void logUnbalanced(Context& context, Amount debits, Amount credits);

} // namespace vorn
