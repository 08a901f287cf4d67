/*
 * Runs barOf() over a table of periods, CERRADO values and closing dates, and compares each result
 * with the expected bar.
 */
#include "suite/period_guard.h"

#include <gmock/gmock.h>

namespace vorn {
namespace {

// The closing period belongs to the year it closes; next January, which the year-end carry opens, waits.
TEST(PeriodGuard, APeriodTakesWorkWhenOpenAndNotPastTheClosingDate)
{
    // The month of the closing date counts whole, so 202506 is open at 15 June. Month 13 is open
    // at 31 December but barred at 30 June, and a default date bars nothing. CERRADO closes at 1
    // but not at 2, and closed is reported even when the period is also past the date, as in
    // 202601.
    const struct {
        const char* period;
        int CERRADO;
        Date closingDate;
        PeriodBar bar;
    } cases[] = {
        {"202512", 0, Date(2025, 12, 31), PeriodBar::none},
        {"202513", 0, Date(2025, 12, 31), PeriodBar::none},
        {"202601", 0, Date(2025, 12, 31), PeriodBar::pastClosingDate},
        {"202506", 0, Date(2025, 6, 15), PeriodBar::none},
        {"202507", 0, Date(2025, 6, 30), PeriodBar::pastClosingDate},
        {"202513", 0, Date(2025, 6, 30), PeriodBar::pastClosingDate},
        {"202613", 0, Date(), PeriodBar::none},
        {"202503", 2, Date(2025, 12, 31), PeriodBar::none},
        {"202503", 1, Date(2025, 12, 31), PeriodBar::closed},
        {"202601", 1, Date(2025, 12, 31), PeriodBar::closed},
    };
    for (const auto& [digits, CERRADO, closingDate, bar] : cases) {
        const std::string text(digits);
        // "202513" is split into year 2025 and month 13.
        const LedgerPeriod period{"01", text.substr(0, 4), text.substr(4)};
        EXPECT_EQ(barOf(period, CERRADO, closingDate), bar) << digits << " " << closingDate.digits();
    }
}

} // namespace
} // namespace vorn
