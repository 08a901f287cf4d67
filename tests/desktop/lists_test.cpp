/*
 * Drives the selection lists as a user does, by keys, locator and double click, on both database
 * engines. One fixture fills PRO with as many rows as a test wants and records the statements that
 * read it, so a test can check both what the list shows and how much it reads. The other opens the
 * list of periods on the sample books, at a row fetched beforehand. Both run the procedure inside
 * user.start and copy what the buffer holds as soon as the list returns, and tests compare that
 * copy.
 */
#include "dictionary/context.h"
#include "dictionary/ledger_settings.h"
#include "dictionary/third_parties.h"
#include "suite/selection_lists.h"
#include "support/user.h"

namespace vorn {
namespace {

constexpr auto list = "?BROWSE:1";

class LongList : public AtTheDesk {
protected:
    // Third parties 1000001 and onwards.
    void openWith(int count)
    {
        // The codes all have seven digits, so their order as text is their order as numbers.
        db.execute(fmt::format("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < {}) "
                               "INSERT INTO PRO (CODIGO) SELECT CAST(1000000 + I AS TEXT) FROM N",
            count));
        user.watch = [this](std::string_view statement) {
            // A match by substring: a reading that named PRO in another way would go uncounted.
            if (statement.find("FROM PRO") != statement.npos)
                readings.emplace_back(statement);
        };
        user.start(
            [this](Context& context) {
                const Response response = PABU1::SLCPRO(context);
                chosen = context.file<PRORecord>().CODIGO;
                return response;
            },
            Request::select);
    }

    std::string current() { return user.current(list, "Código"); }

    Texts readings;
    std::string chosen;
};

VORN_ON_BOTH_ENGINES(LongList);

TEST_P(LongList, OpensEndsAndLocatesWithAFewShortReadings)
{
    openWith(50'000);
    EXPECT_EQ(current(), "1000001");
    user.keys("{End}{Up}");
    EXPECT_EQ(current(), "1049999");
    // The typed beginning 1025 fits 1025000 to 1025999, and the first of them is taken.
    user.keys("1025{Enter}");
    EXPECT_EQ(chosen, "1025000");

    // Going through 50,000 rows page by page would take hundreds of readings, so End and the
    // search must jump.
    EXPECT_LT(readings.size(), 20);
    EXPECT_THAT(readings, testing::Each(testing::HasSubstr("LIMIT")));
}

TEST_P(LongList, ScrollsThroughEveryRowOnceInBothDirections)
{
    openWith(1'500);
    user.key("End");
    const ListSight all = user.list(list);
    ASSERT_EQ(all.rows.size(), 1'500);
    // ListSight keeps its rows from 0 but counts the current one from 1, as row and doubleClick
    // do.
    for (int row = 0; row < 1'500; ++row)
        ASSERT_EQ(all.rows[row][0], std::to_string(1'000'001 + row));
    EXPECT_EQ(all.current, 1'500);

    EXPECT_THROW(user.row(list, 1'501), DriveError);
    user.doubleClick(list, 1'333);
    EXPECT_EQ(user.response(), Response::completed);
    EXPECT_EQ(chosen, "1001333");
}

TEST_P(LongList, KeysCrossEveryPageEdgeWithoutSkippingARow)
{
    openWith(120); // two full pages, so that the third reading finds nothing
    // The last turn presses Down on row 120 and must stay there, hence the min.
    for (int row = 2; row <= 121; ++row) {
        user.key("Down");
        ASSERT_EQ(current(), std::to_string(1'000'000 + std::min(row, 120)));
    }
    // Deleted behind the open list: Home has to read again to find that 1000002 is now first.
    db.execute("DELETE FROM PRO WHERE CODIGO = '1000001'");
    user.keys("{Home}{Up}{PageUp}");
    EXPECT_EQ(current(), "1000002");
}

TEST_P(LongList, WhatIsTypedInTheListStartsAfreshAfterTheLocatorWasUsed)
{
    openWith(900);
    user.keys("10002");
    user.type("?LOCATOR", "10004");
    EXPECT_EQ(current(), "1000400");
    // Were the earlier 10002 still remembered, these keys would extend it instead of searching for
    // 10008.
    user.keys("10009{Backspace}8{Enter}");
    EXPECT_EQ(chosen, "1000800");
}

TEST_P(LongList, AReadingThatFailsLeavesNothingToChooseUntilOneSucceeds)
{
    openWith(900);
    user.key("End");
    db.execute("ALTER TABLE PRO RENAME TO GONE");
    user.key("Home");
    // The engines may report the table's name in either case.
    EXPECT_THAT(user.answer("Continue"), testing::ContainsRegex("PRO|pro"));
    EXPECT_EQ(user.message(), "");
    EXPECT_FALSE(user.enabled("?SELECT"));

    db.execute("ALTER TABLE GONE RENAME TO PRO");
    user.keys("{Home}{Enter}");
    EXPECT_EQ(chosen, "1000001");
}

// The one list behind every sibling selection list, met as the list of periods.
class PickList : public AtTheDesk {
protected:
    PickList() { loadSample(); }

    // At that period of the company's, as a caller leaves it in the buffer.
    void openAt(const std::string& company, const std::string& month)
    {
        user.logIn("ADMIN", company);
        user.start(
            [this, month](Context& context) {
                auto& CPC = context.file<CPCRecord>();
                // The buffer is filled before the call, since the list takes its opening row from
                // there.
                CPC.fetchByKey(CPC.CPCLLAVE, {context.GLO.CIAUSR, "2025", month});
                const Response response = PABU0::SLCCPCG(context);
                left = fmt::format("{} {} {}", CPC.COMPANIA.text(), CPC.ANO.text(), CPC.MES.text());
                return response;
            },
            Request::select);
    }

    std::string current() { return user.current(list, "Año") + " " + user.current(list, "Mes"); }

    std::string left; // in the buffer, once the list has ended
};

VORN_ON_BOTH_ENGINES(PickList);

TEST_P(PickList, OpensAtTheCallersKeyAndOnCancelLeavesItThere)
{
    openAt("01", "05");
    EXPECT_EQ(current(), "2025 05");
    user.keys("{Down}{Down}");
    user.key("Escape");
    EXPECT_EQ(user.response(), Response::cancelled);
    EXPECT_EQ(left, "01 2025 05");
}

TEST_P(PickList, ShowsTheUsersCompanyAloneWithItsClosedPeriodsMarked)
{
    openAt("02", "01");
    EXPECT_EQ(user.rows(list).size(), 13);
    user.key("Escape");

    openAt("01", "01");
    const Texts states = user.column(list, "Estado");
    EXPECT_EQ(states.size(), 26);
    EXPECT_EQ(states.front(), "Cerrado");
    EXPECT_EQ(std::ranges::count(states, "Abierto"), 25);
}

TEST_P(PickList, FindsByTheBeginningOfTheCodeOrByAnyPartOfTheName)
{
    // The order matters: agosto is sought from 2025 11 and found above it, so a search isn't
    // limited to the rows below. Where several rows fit, the first wins, as 20251 gives month 10.
    const std::pair<const char*, const char*> finds[] = {
        {"2026", "2026 01"},
        {"202511", "2025 11"},
        {"agosto", "2025 08"},
        {"IEMBRE 2026", "2026 09"},
        {"20251", "2025 10"},
    };
    openAt("01", "01");
    for (const auto& [typed, found] : finds) {
        user.type("?LOCATOR", typed);
        EXPECT_EQ(current(), found) << typed;
    }
    user.key("Enter");
    EXPECT_EQ(user.response(), Response::completed);
    EXPECT_EQ(left, "01 2025 10");
}

} // namespace
} // namespace vorn
