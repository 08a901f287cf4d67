// Money that adds up without drift.
#pragma once

#include <compare>

namespace vorn {

// Amounts are stored as floating point, but every sum is made here, in whole ten-thousandths.
class Amount {
public:
    Amount() = default;
    explicit Amount(double value);

    double toDouble() const;
    // Halves round away from zero.
    Amount roundedToCents() const { return roundedTo(100); }
    Amount roundedToUnits() const { return roundedTo(scale); }
    Amount absolute() const { return parts_ < 0 ? -*this : *this; }

    Amount operator-() const { return Amount() - *this; }
    Amount& operator+=(Amount other) { return parts_ += other.parts_, *this; }
    Amount& operator-=(Amount other) { return parts_ -= other.parts_, *this; }
    friend Amount operator+(Amount a, Amount b) { return a += b; }
    friend Amount operator-(Amount a, Amount b) { return a -= b; }
    auto operator<=>(const Amount&) const = default;

private:
    friend class Decimal;
    __extension__ using Parts = __int128;
    static constexpr int scale = 10'000;

    Amount roundedTo(int step) const;

    Parts parts_ = 0;
};

// The most that an entry with cents takes, and so the most that a line holds: a double that stores more
// whole digits no longer keeps its cents.
inline const Amount largestAmount{9'999'999'999'999.99};

inline bool sameToTheCent(Amount a, Amount b)
{
    return a.roundedToCents() == b.roundedToCents();
}

} // namespace vorn
