// Statement text: the one way in which values get into it.
#pragma once

#include "platform/runtime/value.h"

#include <fmt/format.h>

#include <vector>

namespace vorn {

// A text or date as a complete quoted literal, without trailing blanks; a number as a plain numeral.
std::string FNSQLFMT(const Value& value);

template <class>
using SqlLiteral = std::string;

// sql("DELETE FROM SAC WHERE COMPANIA = {} AND MES = {}", GLO.CIAUSR, month)
template <class... Values>
std::string sql(fmt::format_string<SqlLiteral<Values>...> pattern, const Values&... values)
{
    return fmt::format(pattern, FNSQLFMT(values)...);
}

// ('a', 'b'), to stand after IN. There must be at least one code.
std::string sqlList(const std::vector<std::string>& codes);

} // namespace vorn
