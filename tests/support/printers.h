// Lets a failed expectation show values instead of their bytes.
#pragma once

#include "platform/runtime/value.h"

#include <ostream>

namespace vorn {

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << (value.type() == Type::text ? '"' + value.text() + '"' : value.text());
}

} // namespace vorn
