// The fields of a window that shows how far a run has got: a line of text, the thermometer and its
// percentage.
#pragma once

#include "platform/runtime/record.h"

#include <fmt/format.h>

namespace vorn {

struct ProgressFields : Record {
    VORN_RECORD(ProgressFields, "PROGRESS");
    VORN_INTEGER(THERMOMETER);
    VORN_TEXT(USERSTRING, 120);
    VORN_TEXT(PCTTEXT, 10);

    void show(std::string_view text, std::int64_t percent)
    {
        USERSTRING = text;
        THERMOMETER = percent;
        PCTTEXT = fmt::format("{} %", percent);
    }
};

} // namespace vorn
