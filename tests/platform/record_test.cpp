#include "platform/runtime/decimal.h"
#include "platform/runtime/record.h"

#include <gmock/gmock.h>

namespace vorn {
namespace {

struct AccountRecord : Record {
    VORN_RECORD(AccountRecord, "ACC");
    VORN_TEXT(CODE, 4);
    VORN_TEXT(NAME, 6);
    VORN_REAL(BALANCE);
    VORN_DATE(OPENED);
    VORN_PRIMARY_KEY(BYCODE, CODE);
    VORN_KEY(BYNAME, NAME, OPENED);
};

TEST(Record, TextsAreCutByCharactersAndLoseTrailingBlanks)
{
    AccountRecord account;
    account.NAME = "Añejo ñandú";
    EXPECT_EQ(account.NAME.text(), "Añejo");
    account.CODE = account.NAME;
    EXPECT_EQ(fmt::format("{}={}", account.CODE.name(), account.CODE), "ACC:CODE=Añej");
}

TEST(Record, ACopyHasItsOwnFieldsAndTheSameKeys)
{
    AccountRecord account;
    account.setValues({"1105", "Caja", "12.5", "2025-03-05"});
    AccountRecord copy = account;
    copy.field(2).set(7);

    EXPECT_EQ(account.values(), (std::vector<Value>{"1105", "Caja", 12.5, Date(2025, 3, 5)}));
    EXPECT_EQ(copy.BALANCE, 7.0);
    EXPECT_THAT(copy.BYNAME.definition().columns, testing::ElementsAre(1, 3));
}

TEST(Date, CarriesWhenBuiltButNotWhenParsed)
{
    EXPECT_EQ(Date(2025, 4, 31).digits(), "20250501");
    EXPECT_EQ(Date(2025, 13, 5).digits(), "20260105");
    for (const char* text : {"2025-04-31", "20251301", "2025-3-5", "-0010101", "ayer", ""})
        EXPECT_TRUE(Date::parse(text).empty()) << text;
    EXPECT_EQ(Moment::parse("2025-03-05 13:01:02.5").text(), "2025-03-05 13:01:02.50");
}

TEST(Amount, AStoredBalanceTakesAMillionPostingsWithoutDrift)
{
    double stored = 0;
    for (int line = 0; line < 1'000'000; ++line)
        stored = (Amount(stored) + Amount(1'000'000.07)).toDouble();
    EXPECT_EQ(stored, 1'000'000'070'000.0);
}

TEST(Amount, HalvesRoundAwayFromZero)
{
    EXPECT_EQ(Amount(1.005).roundedToCents().toDouble(), 1.01);
    EXPECT_EQ(Amount(-1000.5).roundedToUnits().toDouble(), -1001);
    EXPECT_TRUE(sameToTheCent(Amount(0.1) + Amount(0.2), Amount(0.3)));
}

TEST(Decimal, AQuotientOfDecimalsIsRoundedOnceFromItsExactFigure)
{
    using enum Decimal::Places;
    const struct {
        Decimal dividend;
        Decimal divisor;
        Decimal::Places places;
        double expected;
    } cases[] = {
        {Decimal(66728.57) * Decimal(3.5), 100, units, 2335}, // 2,335.49995
        {Decimal(128.57) * Decimal(3.5), 100, units, 4},
        {Decimal(-128.57) * Decimal(3.5), 100, units, -4},
        {Decimal(2.5) * 7, 5, units, 4}, // 3.5
        {Decimal(-2.5) * 7, 5, units, -4},
        {Decimal(Amount(589168.44)) * 25, 42, units, 350696}, // 350,695.5, which the doubles make a hair less
        {Decimal(Amount(2000000)) * Decimal(33.3333332485), 100, cents, 666666.66}, // .66497
        {Decimal(0.1) + Decimal(0.2), 1, cents, 0.3},
        {Decimal(33.3333333) + Decimal(33.3333333) + Decimal(33.3333334), 1, cents, 100},
        {Decimal(4999) * 100, Decimal(99.99), units, 4999}, // 4,999.49995
        {Decimal(1) * 100, Decimal(0.32), units, 313},      // 312.5
        {Decimal(1e-30) + Decimal(1e20), 1, units, 1e20},
        {Decimal(1e24) * Decimal(1e24), Decimal(1e-20), units, 1e24}, // as far as an amount goes
        {Decimal(1), Decimal(3e30), cents, 0},
    };
    for (const auto& [dividend, divisor, places, expected] : cases)
        EXPECT_EQ(rounded(dividend, divisor, places).toDouble(), expected) << expected;
}

} // namespace
} // namespace vorn
