/*
 * Turns runtime values into SQL literal text, with the codes of an IN list going through the same
 * conversion as single values.
 */
#include "suite/sql_text.h"

#include "platform/sql/connection.h"

namespace vorn {

std::string FNSQLFMT(const Value& value)
{
    return sqlLiteral(value);
}

std::string sqlList(const std::vector<std::string>& codes)
{
    std::vector<std::string> literals;
    for (const std::string& code : codes)
        literals.push_back(FNSQLFMT(code));
    return fmt::format("({})", fmt::join(literals, ", "));
}

} // namespace vorn
