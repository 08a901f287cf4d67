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

} // namespace
} // namespace vorn
