// The fields of a window that shows how far a run has got: a line of text, the thermometer and its
// percentage.
#pragma once

#include "platform/runtime/record.h"

#include <fmt/format.h>

#include <algorithm>

namespace vorn {

struct ProgressFields : Record {
    VORN_RECORD(ProgressFields, "PROGRESS");
    VORN_INTEGER(THERMOMETER);
    VORN_TEXT(USERSTRING, 120);
    VORN_TEXT(PCTTEXT, 10);

    // Of `done` out of `total`, 100 % at the most.
    void show(std::string_view text, std::int64_t done, std::int64_t total)
    {
        const std::int64_t percent = std::min<std::int64_t>(100, total > 0 ? 100 * done / total : 0);
        USERSTRING = text;
        THERMOMETER = percent;
        PCTTEXT = fmt::format("{} %", percent);
    }
};

} // namespace vorn
