// A clock that stands still until the test moves it.
#pragma once

#include "platform/runtime/date.h"

namespace vorn {

class FixedClock : public Clock {
public:
    Moment now() const override { return moment; }

    Moment moment{Date(2025, 3, 15), (10 * 3600 + 30 * 60) * 100};
};

} // namespace vorn
