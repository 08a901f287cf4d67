// Numbers as the decimals that they were written with, for amounts that are worked out from a rate or a
// share.
#pragma once

#include "platform/runtime/amount.h"

#include <cstdint>

namespace vorn {

// 3.5 % of 66,728.57 is 2,335.49995, which rounds to 2,335. The double nearest that product, or the product
// kept in ten-thousandths (2,335.5000) and rounded again, give 2,336. A Decimal holds 3.5 as 35 tenths and
// multiplies without loss, so that the one rounding is made on the exact figure.
class Decimal {
public:
    Decimal(int whole) : digits_(whole) {}
    Decimal(std::int64_t whole) : digits_(whole) {}
    // The shortest decimal that reads back as this double: what was typed or stored, without the binary
    // noise.
    explicit Decimal(double value);
    explicit Decimal(Amount amount);

    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator+(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }

    enum class Places { units = 0, cents = 2 };
    // `dividend ÷ divisor`, worked out exactly and rounded once to `places`, halves away from zero. The
    // divisor is not zero.
    friend Amount rounded(Decimal dividend, Decimal divisor, Places places);

private:
    __extension__ using Digits = __int128;

    Decimal(Digits digits, int exponent) : digits_(digits), exponent_(exponent) {}
    // Without the zeros at the end of its digits.
    Decimal normalized() const;
    // Drops the last digit, rounding it off, when a figure would otherwise not fit. Far beyond any books.
    Decimal shortened() const;
    int size() const;
    // A whole number of units or cents as an amount.
    static Amount amountOf(Digits count, Places places);

    Digits digits_ = 0;
    int exponent_ = 0; // the value is digits_ × 10^exponent_
};

inline Amount rounded(Decimal value, Decimal::Places places)
{
    return rounded(value, 1, places);
}

} // namespace vorn
