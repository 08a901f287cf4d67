/*
 * Sets several users to work on the same books at once and checks that no voucher, number or
 * balance is lost. Two tests run eight programs in threads of their own while a ninth rebuilds
 * balances; the third opens four journals in one process and lets them act together in its event
 * loop. A user who is turned away repeats the command, through insist() or allAtOnce(). When all
 * have finished, the books are compared with the vouchers that were entered, and audited.
 */
#include "drive/protocol.h"
#include "drive/workstation.h"
#include "platform/classes/ini_class.h"
#include "platform/runtime/text.h"
#include "robustness/clerk.h"
#include "robustness/operations.h"
#include "support/auditor.h"
#include "support/books.h"

#include <QCoreApplication>
#include <QTimer>

#include <gmock/gmock.h>

#include <future>

namespace vorn {
namespace {

using namespace testing;

// On a slow machine anybody's turn may fail to come; the user then tries again.
bool wasTurnedAway(const Texts& told)
{
    return Matches(
        Contains(AnyOf(HasSubstr("estan siendo usadas"), HasSubstr("Otro usuario está escribiendo"))))(told);
}

// Answers what the user was told in the end.
Texts insist(Clerk& clerk, const std::string& command)
{
    // takeTold() empties the list on each pass, so only the latest attempt is judged. An empty
    // result means that the command raised no message and opened no log.
    for (int attempt = 0; attempt < 50; ++attempt) {
        clerk.does(command);
        clerk.dismisses();
        if (const Texts told = clerk.takeTold(); !wasTurnedAway(told))
            return told;
    }
    throw std::runtime_error("never got a turn to " + command);
}

void enterAndNumber(Clerk& clerk, int month, int amount)
{
    clerk.does(newHeader("RC", month));
    EXPECT_THAT(insist(clerk, "press ?OK"), IsEmpty());
    clerk.does("press ?Insert");
    for (const auto& [account, side] : {std::pair{"110505", "DB"}, {"413505", "CR"}}) {
        clerk.does(typedLine(account, side, amount));
        EXPECT_THAT(insist(clerk, "press ?OK"), IsEmpty());
    }
    clerk.does("key Escape");
    // Exactly one text is expected, and the space before the amount keeps 103 from matching inside
    // 1103.
    EXPECT_THAT(insist(clerk, "key F5"), ElementsAre(HasSubstr(fmt::format(" {}.00 DB", amount))));
}

class ManyUsers : public Books {
protected:
    ManyUsers()
    {
        loadSample();
        db.execute("UPDATE CPC SET CERRADO = 0");
        // Taken before the clerks start, for expectVouchers() to compare once the rebuilds are
        // over.
        januaryOpenings_ = rows(januaryOpenings);
    }

    // Each voucher is known by its amount.
    void expectVouchers(const std::map<int, int>& monthOfAmount)
    {
        // Amount 103 in month 6 gives 103|CR|103|103|06|06 and the same with DB. The map runs by
        // amount and CR comes before DB, as in the query's ORDER BY, so the lists can be compared
        // row by row.
        Texts lines;
        for (const auto& [amount, month] : monthOfAmount) {
            for (const char* side : {"CR", "DB"})
                lines.push_back(fmt::format("{0}|{1}|{0}|{0}|{2:02}|{2:02}", amount, side, month));
        }
        // The left join keeps a header without lines as a row, which then fails the comparison
        // instead of vanishing.
        EXPECT_EQ(
            rows("SELECT VALOR, TIPO, TOTALDEBITO, TOTALCREDITO, MCP.MES, MCH.MES FROM MCP LEFT JOIN MCH "
                 "USING (COMPANIA, MCPCNS, DOCUMENTO) WHERE MCP.COMPROBANTE = 'RC' AND "
                 "MCP.MES BETWEEN '05' AND '12' ORDER BY 1, 2"),
            lines);

        const std::string ofTheType = " WHERE COMPANIA = '01' AND COMPROBANTE = 'RC' ORDER BY 1";
        const Texts documents = rows("SELECT DOCUMENTO FROM MCP" + ofTheType);
        // The sorted numbers must run 000001, 000002 and on: a gap, a duplicate or an unnumbered
        // voucher breaks the sequence.
        for (int number = 0; const std::string& document : documents)
            ASSERT_EQ(document, fmt::format("{:06}", ++number));
        EXPECT_THAT(rows("SELECT CONSECUTIVO FROM CBTN" + ofTheType), SizeIs(documents.size()));
        EXPECT_EQ(rows(januaryOpenings), januaryOpenings_);
        EXPECT_THAT(audit(db), IsEmpty());
    }

private:
    static constexpr const char* januaryOpenings = "SELECT CUENTA, SALDOINICIAL FROM SAC WHERE ANO = '2025' "
                                                   "AND MES = '01' AND SALDOINICIAL <> 0 ORDER BY 1, 2";
    Texts januaryOpenings_;
};
VORN_ON_BOTH_ENGINES(ManyUsers);

TEST_P(ManyUsers, EightProcessesEnterAndNumberWhileANinthRebuilds)
{
    constexpr int clerks = 8;
    constexpr int vouchersEach = 6;
    // Odd clerks work in month 6 and even ones in month 5, so four compete for each period.
    const auto monthOf = [](int clerk) { return 5 + clerk % 2; };
    // Clerk 3 enters 300 to 305. Amounts identify vouchers, so vouchersEach may not exceed 100.
    const auto amountOf = [](int clerk, int voucher) { return 100 * clerk + voucher; };

    std::vector<std::future<void>> sittings;
    std::map<int, int> vouchers;
    for (int clerk = 1; clerk <= clerks; ++clerk) {
        for (int voucher = 0; voucher < vouchersEach; ++voucher)
            vouchers[amountOf(clerk, voucher)] = monthOf(clerk);
        // The program is made inside the thread that uses it, and the clerk's number is copied
        // because the loop goes on changing it. Should the test leave early, these futures wait
        // for their threads when destroyed, so `this` stays valid.
        sittings.push_back(std::async(std::launch::async, [=, this] {
            DriveProcess program(database.location());
            program.clerk.does(journalOf(monthOf(clerk)));
            for (int voucher = 0; voucher < vouchersEach; ++voucher)
                enterAndNumber(program.clerk, monthOf(clerk), amountOf(clerk, voucher));
        }));
    }

    const auto isOver = [](const std::future<void>& sitting) {
        return sitting.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    DriveProcess program(database.location());
    // The row must exist before the loop, whose UPDATE would otherwise change nothing.
    add("VSV", "IDVARIABLE,DATO", {{"SAC:Ejecuta", "1"}});
    // At least three rebuilds, one for each value 1, 2 and 3, then more in the same cycle while a
    // clerk is still at work.
    for (int rebuild = 0; rebuild < 3 || !std::ranges::all_of(sittings, isOver); ++rebuild) {
        db.execute(
            "UPDATE VSV SET DATO = ? WHERE IDVARIABLE = 'SAC:Ejecuta'", {std::to_string(1 + rebuild % 3)});
        program.clerk.does(rebuildFrom(1) + Texts{"press ?Button2"});
        EXPECT_THAT(insist(program.clerk, "press ?Button3"), ElementsAre("Proceso Terminado"));
        program.clerk.closesEveryWindow();
    }
    // get() rethrows what a clerk's thread threw, so a sitting that broke off fails the test.
    for (std::future<void>& sitting : sittings)
        sitting.get();
    expectVouchers(vouchers);
}

// Books loaded without balances, whose first rebuild carries each month into the next while clerks post.
TEST_P(ManyUsers, EightProcessesNumberInMarchWhileANinthMakesTheFirstRebuildOfBooksWithoutBalances)
{
    constexpr int clerks = 8;
    constexpr int vouchersEach = 4;
    db.execute("DELETE FROM SAC WHERE COMPANIA = '01'");
    const std::string ofTheType = "FROM MCP WHERE COMPANIA = '01' AND COMPROBANTE = 'RC'";
    // Vouchers of this type already in the sample share the sequence, so the numbers must run on
    // to numberedBefore + 32.
    const std::size_t numberedBefore = rows("SELECT DOCUMENTO " + ofTheType).size();

    std::vector<std::future<void>> sittings;
    for (int clerk = 1; clerk <= clerks; ++clerk) {
        sittings.push_back(std::async(std::launch::async, [=, this] {
            DriveProcess program(database.location());
            program.clerk.does(journalOf(3));
            for (int voucher = 0; voucher < vouchersEach; ++voucher)
                enterAndNumber(program.clerk, 3, 100 * clerk + voucher);
        }));
    }
    DriveProcess program(database.location());
    program.clerk.does(rebuildFrom(1) + Texts{"press ?Button2"});
    EXPECT_THAT(insist(program.clerk, "press ?Button3"), ElementsAre("Proceso Terminado"));
    for (std::future<void>& sitting : sittings)
        sitting.get();

    const Texts documents = rows("SELECT DOCUMENTO " + ofTheType + " ORDER BY 1");
    ASSERT_THAT(documents, SizeIs(numberedBefore + clerks * vouchersEach));
    for (int number = 0; const std::string& document : documents)
        EXPECT_EQ(document, fmt::format("{:06}", ++number));
    EXPECT_THAT(audit(db), IsEmpty());
}

// A journal kept open under its own driver, with the month whose vouchers it enters.
struct JournalWindow {
    Driver driver;
    int month;
};

// A driver waits for its procedure in the event loop, where the next one starts: so all are at work at once.
void allAtOnce(std::vector<JournalWindow>& windows, const std::string& key)
{
    // The callbacks refer to this counter and to the elements of windows, so the function waits
    // for all of them, and the vector may not grow meanwhile.
    std::size_t done = 0;
    for (JournalWindow& window : windows) {
        QTimer::singleShot(0, [&] {
            // The key is pressed again after each box, so a window counts as done only once the
            // key raises no message.
            for (window.driver.key(key); const auto box = window.driver.message(); window.driver.key(key)) {
                EXPECT_TRUE(wasTurnedAway({box->text})) << box->text;
                window.driver.press("OK");
            }
            ++done;
        });
    }
    while (done < windows.size())
        QCoreApplication::processEvents();
}

TEST_P(ManyUsers, WindowsOfOneProcessKeepToTheirOwnPeriods)
{
    needQtApplication();
    const ScratchFolder folder;
    IniClass settings(folder / "vorn1.INI");
    Workstation workstation(Session({.db = database.location()}), {.settings = &settings});
    Clerk clerk([&](const std::string& command) { return obey(workstation, command); });
    std::vector<JournalWindow> windows;
    for (const int month : {5, 6, 9, 12}) {
        clerk.does(journalOf(month));
        windows.push_back({workstation.driver(), month});
    }

    std::map<int, int> vouchers;
    // Amounts are 100 * month + round: the window of month 9 enters 900 to 903.
    for (int round = 0; round < 4; ++round) {
        for (auto& [driver, month] : windows) {
            driver.press("?Insert:2");
            driver.type("?MCP:COMPROBANTE", "RC");
            driver.type("?MCP:FECHACTABLE", fmt::format("10.{:02}.2025", month));
            vouchers[100 * month + round] = month;
        }
        allAtOnce(windows, "Enter");
        for (const auto& [account, side] : {std::pair{"110505", "DB"}, {"413505", "CR"}}) {
            for (auto& [driver, month] : windows) {
                driver.press("?Insert");
                driver.type("?MCH:CUENTA", account);
                driver.type("?MCH:TIPO", side);
                driver.type("?MCH:VALOR", std::to_string(100 * month + round));
            }
            // It ends while the forms are open, and hands the program a period of its own.
            clerk.does(rebuildFrom(1 + round) + Texts{"row ?List1 1", "press ?Button3"});
            EXPECT_THAT(clerk.takeTold(), ElementsAre("Proceso Terminado"));
            // The rebuild's window is closed by its own button, since closesEveryWindow() would go
            // on to close the journals too.
            clerk.does(Texts{"press OK", "press ?Close"});

            allAtOnce(windows, "Enter");
            allAtOnce(windows, "Escape");
        }
        allAtOnce(windows, "F5");
        EXPECT_THAT(workstation.takeOpenedFiles(), SizeIs(windows.size()));
    }
    expectVouchers(vouchers);
}

} // namespace
} // namespace vorn
