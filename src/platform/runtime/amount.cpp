#include "platform/runtime/amount.h"

#include <algorithm>
#include <cmath>

namespace vorn {

Amount::Amount(double value)
{
    // Far beyond any books, and far enough from the limit of `Parts` for any number of additions.
    constexpr double largest = 1e24;
    value = std::isnan(value) ? 0 : std::clamp(value, -largest, largest);

    const double units = std::trunc(value);
    const double cents = std::round((value - units) * 100);
    // A large double cannot tell ten-thousandths apart. When it is the very double that stands for a whole
    // number of cents, take those cents, or its noise would creep into every balance it is added to.
    const bool wholeCents = units + cents / 100 == value;
    const double fraction = wholeCents ? cents * 100 : std::round((value - units) * scale);
    parts_ = static_cast<Parts>(units) * scale + static_cast<long long>(fraction);
}

double Amount::toDouble() const
{
    constexpr long long exactlyHeld = 1LL << 53;
    if (parts_ > -exactlyHeld && parts_ < exactlyHeld)
        return static_cast<double>(static_cast<long long>(parts_)) / scale;
    return static_cast<double>(parts_ / scale) + static_cast<double>(parts_ % scale) / scale;
}

Amount Amount::roundedTo(int step) const
{
    Amount rounded;
    rounded.parts_ = (parts_ + (parts_ < 0 ? -step : step) / 2) / step * step;
    return rounded;
}

} // namespace vorn
