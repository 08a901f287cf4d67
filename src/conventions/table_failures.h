// Saying in the stop box which table a refused statement was about.
#pragma once

#include "platform/sql/connection.h"

namespace vorn {

// Runs `step`. A SqlError goes on its way with the table's code before its text.
template <class Step>
auto onTable(const std::string& table, const Step& step)
{
    try {
        return step();
    } catch (const SqlError& error) {
        throw SqlError(error.kind(), error.code(), table + " " + error.what(), error.statement())
            .withValues(error.values());
    }
}

} // namespace vorn
