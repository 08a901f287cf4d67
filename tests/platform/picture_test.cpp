/*
 * Checks pictures, the codes that say how a value is shown and typed, in both directions. One
 * table goes from value to text, one from typed text to value, and the last lists entries that
 * must give no value at all.
 */
#include "platform/runtime/picture.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

// 15:04:09 in hundredths of a second: 54,249 seconds times 100.
constexpr int afternoon = ((15 * 60 + 4) * 60 + 9) * 100;

TEST(Picture, ShowsValues)
{
    // Rounding follows the decimal digits: 1.005 is stored slightly below that, yet shows as 1.01.
    // A negative that rounds to zero loses its sign, and a number too wide for its picture, such
    // as 123 in @n2, is shown whole.
    const struct {
        const char* picture;
        Value value;
        const char* shown;
    } cases[] = {
        {"@n-21.2", -1234567.891, "-1,234,567.89"},
        {"@n(21.2)", -1234.5, "(1,234.50)"},
        {"@n21.2", -5, "-5.00"},
        {"@n21.2", 1.005, "1.01"},
        {"@n21.2", 999.995, "1,000.00"},
        {"@n-21.2", -0.004, "0.00"},
        {"@n21.2", 999999999999.99, "999,999,999,999.99"},
        {"@n11.5", 0.123456, "0.12346"},
        {"@n13", 12345, "12,345"},
        {"@n4", "2025", "2025"},
        {"@n2", 123, "123"},
        {"n1b", 0, ""},
        {"N02", "3", "03"},
        {"n015.2", -1234.5, "-00000001234.50"},
        {"@d6.", Date(2025, 3, 5), "05.03.2025"},
        {"@d5.", Date(2025, 3, 5), "05.03.25"},
        {"@D10", Date(2025, 3, 5), "2025/03/05"},
        {"@D12", Date(2025, 3, 5), "20250305"},
        {"@d6.", Date(), ""},
        {"t4.", afternoon, "15.04.09"},
        {"@T6", afternoon, "03:04:09PM"},
        {"T7", afternoon, "15:04"},
        {"@s4", "Período ", "Período"},
    };
    for (const auto& [picture, value, shown] : cases)
        EXPECT_EQ(Picture(picture).format(value), shown) << picture;

    // Padding cuts or fills to the picture's width, counted in characters and not bytes: í takes
    // two bytes in UTF-8 but counts once.
    EXPECT_EQ(Picture("@s4").formatPadded("Período"), "Perí");
    EXPECT_EQ(Picture("@n8.2").formatPadded(1.5), "    1.50");
}

TEST(Picture, ReadsWhatIsTyped)
{
    // Years of two digits fall in either century: 25 is read as 2025, 99 as 1999.
    const struct {
        const char* picture;
        const char* typed;
        Value value;
    } cases[] = {
        {"@n-21.2", " -1,234.5 ", -1234.5},
        {"@n(21.2)", "(1,234.50)", -1234.5},
        {"@n-21.2", "9999999999999.99", 9999999999999.99},
        {"@n18.2", ".1", 0.1},
        {"@n18.2", "", 0.0},
        {"@n4", "2025", 2025},
        {"@n2", "007", 7},
        {"@d6.", "5.3.2025", Date(2025, 3, 5)},
        {"@d6.", "05/03/25", Date(2025, 3, 5)},
        {"@d6.", "29022024", Date(2024, 2, 29)},
        {"@d5.", "311299", Date(1999, 12, 31)},
        {"@d6.", " ", Date()},
        {"@D10", "2025/03/05", Date(2025, 3, 5)},
        {"@D12", "20250305", Date(2025, 3, 5)},
        {"@T6", "3:04:09 pm", afternoon},
        {"@s3", "año ", "año"},
    };
    for (const auto& [picture, typed, value] : cases)
        EXPECT_TRUE(Picture(picture).parse(typed) == value) << picture << ' ' << typed;
}

TEST(Picture, RefusesWhatIsNoValueOfIt)
{
    // The comma only separates thousands, so 12,50 is refused. In the last case, 13 digits before
    // the point fill the 21 places with sign, commas and decimals; a 14th does not fit.
    const std::pair<const char*, const char*> cases[] = {{"@n18.2", "12a"}, {"@n18.2", "1e5"},
        {"@n18.2", "-1"}, {"@n18.2", "12,50"}, {"@n18.2", "1.234"}, {"@n18.2", "1.2.3"}, {"@n-18.2", "-"},
        {"@n(18.2)", "(5"}, {"@n2", "100"}, {"@n4", "1.5"}, {"@d6.", "29.02.2025"}, {"@d6.", "1.13.2025"},
        {"@d6.", "1.1.202"}, {"@d6.", "hoy"}, {"@d6.", "1.1."}, {"@t4", "24:00"}, {"@s2", "abc"},
        {"@n-21.2", "10000000000000"}};
    for (const auto& [picture, typed] : cases)
        EXPECT_FALSE(Picture(picture).parse(typed)) << picture << ' ' << typed;
}

} // namespace
} // namespace vorn
