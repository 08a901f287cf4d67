/*
 * Calculates with whole 128-bit digits and a power of ten, so that products and sums stay exact
 * while they fit. Results are normalized, which keeps the digits few and leaves room for the next
 * step. When a figure would overflow, digits are rounded off its end until it fits. The way back
 * to an Amount is through rounded, which divides, rounds and hands the count to amountOf.
 */
#include "platform/runtime/decimal.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>

namespace vorn {
namespace {

using Digits = __int128;

constexpr Digits largestDigits = std::numeric_limits<Digits>::max();

Digits powerOfTen(int exponent)
{
    // The largest Digits is about 1.7 × 10^38, so callers keep the exponent to 38 at most.
    Digits power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// When this returns false the product has overflowed and must not be used.
bool multiplyInto(Digits& product, Digits a, Digits b)
{
    return !__builtin_mul_overflow(a, b, &product);
}

} // namespace

Decimal::Decimal(double value)
{
    // As far as an amount goes.
    constexpr double largest = 1e24;
    // What is not a number stays 0; the clamp below also brings infinities to the limit.
    if (std::isnan(value))
        return;
    value = std::clamp(value, -largest, largest);

    // The shortest digits that read back as the same double, as in "6.672857e+04".
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    const char* at = text;
    const bool negative = *at == '-';
    at += negative;
    int fractionDigits = 0;
    bool inFraction = false;
    for (; at != end && *at != 'e'; ++at) {
        if (*at == '.') {
            inFraction = true;
            continue;
        }
        // For "6.672857e+04" this gathers 6672857 with 6 fraction digits, so the exponent becomes
        // 4 - 6 = -2.
        digits_ = digits_ * 10 + (*at - '0');
        fractionDigits += inFraction;
    }
    int exponent = 0;
    // from_chars takes a minus sign but no plus, hence the step over it.
    if (at != end)
        std::from_chars(at + 1 + (at[1] == '+'), end, exponent);
    exponent_ = exponent - fractionDigits;
    if (negative)
        digits_ = -digits_;
    *this = normalized();
}

Decimal::Decimal(Amount amount) : digits_(amount.parts_), exponent_(-4)
{
    *this = normalized();
}

Decimal Decimal::normalized() const
{
    Decimal decimal = *this;
    // Zero would keep the loop below running for ever, since it always divides by ten.
    if (decimal.digits_ == 0)
        return {0, 0};
    while (decimal.digits_ % 10 == 0) {
        decimal.digits_ /= 10;
        ++decimal.exponent_;
    }
    return decimal;
}

int Decimal::size() const
{
    int size = 1;
    for (Digits left = digits_ / 10; left != 0; left /= 10)
        ++size;
    return size;
}

Decimal Decimal::shortened() const
{
    // The remainder has the sign of the digits, so 12345 becomes 1235 and -12345 becomes -1235,
    // one exponent higher.
    const Digits last = digits_ % 10;
    Digits digits = digits_ / 10;
    if (last >= 5)
        ++digits;
    else if (last <= -5)
        --digits;
    return Decimal(digits, exponent_ + 1).normalized();
}

Decimal operator*(Decimal a, Decimal b)
{
    Digits product = 0;
    // The longer factor gives up a digit each time, which costs the least precision.
    while (!multiplyInto(product, a.digits_, b.digits_))
        (a.size() >= b.size() ? a : b) = (a.size() >= b.size() ? a : b).shortened();
    return Decimal(product, a.exponent_ + b.exponent_).normalized();
}

Decimal operator+(Decimal a, Decimal b)
{
    for (;;) {
        if (a.exponent_ > b.exponent_)
            std::swap(a, b);
        if (a.digits_ == 0)
            return b;
        if (b.digits_ == 0)
            return a;
        // b's digits are brought down to a's exponent.
        const int gap = b.exponent_ - a.exponent_;
        Digits sum = 0;
        // For 2.5 + 300, 25 × 10^-1 meets 3 × 10^2: the gap is 3 and the sum 3000 + 25, or 302.5.
        if (gap <= 38 && multiplyInto(sum, b.digits_, powerOfTen(gap)) &&
            !__builtin_add_overflow(sum, a.digits_, &sum))
            return Decimal(sum, a.exponent_).normalized();
        // Raising a's exponent narrows the gap, until the sum fits or a has shrunk to 0 and b is
        // the answer.
        a = a.shortened();
    }
}

Amount Decimal::amountOf(Digits count, Places places)
{
    // Amount's own limit, in units.
    const Digits largest = powerOfTen(24 + static_cast<int>(places));
    count = std::clamp(count, -largest, largest);
    Amount amount;
    // Amount counts ten-thousandths, so 12345 cents become 1234500 parts.
    amount.parts_ = count * powerOfTen(4 - static_cast<int>(places));
    return amount;
}

Amount rounded(Decimal dividend, Decimal divisor, Decimal::Places places)
{
    assert(divisor.digits_ != 0);
    // A remainder is smaller than the divisor, so this bound lets rest * 10 fit in the long
    // division.
    while (divisor.digits_ > largestDigits / 10 || divisor.digits_ < -largestDigits / 10)
        divisor = divisor.shortened();
    if (dividend.digits_ == 0)
        return Amount();
    const bool negative = (dividend.digits_ < 0) != (divisor.digits_ < 0);
    const Digits whole = dividend.digits_ < 0 ? -dividend.digits_ : dividend.digits_;
    const Digits by = divisor.digits_ < 0 ? -divisor.digits_ : divisor.digits_;

    // The count of units or cents is whole × 10^shift ÷ by.
    const int shift = dividend.exponent_ - divisor.exponent_ + static_cast<int>(places);
    Digits count = whole / by;
    bool up = false;
    if (shift >= 0) {
        Digits rest = whole % by;
        for (int digit = 0; digit < shift; ++digit) {
            // Another digit might overflow, and the figure is already past what amountOf lets
            // through.
            if (count > largestDigits / 100)
                return Decimal::amountOf(negative ? -largestDigits : largestDigits, places);
            count = count * 10 + rest * 10 / by;
            rest = rest * 10 % by;
        }
        // 1 ÷ 8 in cents runs two steps to count 12 and rest 4; 4 >= 8 - 4 rounds it up to 13.
        up = rest >= by - rest;
    } else if (-shift <= 38) {
        // What the division leaves below the last of these digits cannot lift a figure below the half.
        const Digits power = powerOfTen(-shift);
        // 233549995 with shift -5 leaves 49995, below 50000, so the count stays 2335.
        up = count % power >= power / 2;
        count /= power;
    } else {
        // Even the largest count is under 0.2 once 39 digits are cut off.
        count = 0;
    }
    count += up;
    return Decimal::amountOf(negative ? -count : count, places);
}

} // namespace vorn
