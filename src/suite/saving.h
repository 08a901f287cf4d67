// The transaction in which a change to the books is saved.
#pragma once

#include "platform/sql/connection.h"

namespace vorn {

// Waits ten seconds for its turn, long enough to sit out a period of somebody's rebuild, and then throws
// SqlError. Inside another transaction it is a part of that one.
inline Transaction beginSave(Connection& db, std::string_view company)
{
    return Transaction(db, company, std::chrono::seconds(10));
}

} // namespace vorn
