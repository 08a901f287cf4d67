// Makes the tables that the declarations describe, and tells whether a database is one we can work with.
#pragma once

#include "platform/runtime/record.h"
#include "platform/sql/connection.h"

namespace vorn {

// Raised by any change to the tables that an older program could not live with.
inline constexpr int schemaVersion = 1;
// Its one row has the version of the program that made the tables, in the column VERSION.
inline constexpr std::string_view versionTable = "VORN_SCHEMA";

// All or none, each with an index for every key.
void createTables(Connection& db, const std::vector<const Layout*>& tables);
// Those that only speed up reading, which a great many rows are added sooner without.
void dropIndexes(Connection& db, const Layout& table);
void createIndexes(Connection& db, const Layout& table);
bool hasTable(Connection& db, std::string_view name);
// Throws SqlError, with one line for the user, when there are no tables or a newer program made them.
void checkSchemaVersion(Connection& db);

} // namespace vorn
