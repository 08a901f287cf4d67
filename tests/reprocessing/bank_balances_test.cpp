/*
 * Checks how the monthly totals and openings in SBC are rebuilt from the bank movements in MBC, by
 * working the WinRecSBC window as a user would. The fixture loads the sample books and then spoils
 * their totals, so a month that was rebuilt can be told from one left alone. What the totals
 * should be is worked out from the movements by a query of the test's own. Later tests narrow the
 * scope, mark single months, or make statements and locks fail, and check that the months
 * concerned stay as they were.
 */
#include "support/auditor.h"
#include "support/files.h"
#include "support/user.h"

#include <map>

namespace vorn {
namespace {

using namespace testing;

class BankBalances : public AtTheDesk {
protected:
    BankBalances()
    {
        loadSample();
        // Makes the totals of each month wrong, so that a rebuild that did nothing could not pass.
        db.execute("UPDATE SBC SET DEBITOS = DEBITOS + 7, CREDITOS = 3");
    }

    // Row n of the lookup is month n, and the window then lists the months with movements from
    // that one on. January is closed, so starting at 1 lists 2, 3 and 4.
    void startAt(int month)
    {
        user.press("?CallLookup");
        user.row("?BROWSE:1", month);
        user.press("?SELECT");
    }

    Texts balances(const std::string& condition = "1 = 1")
    {
        return rows("SELECT COMPANIA, MES, CTA_BCO, DEBITOS, CREDITOS FROM SBC WHERE " + condition +
            " ORDER BY 1, 2, 3");
    }

    // Gives the same columns in the same order as balances(), so the two lists compare row by row.
    // Any TIPO other than DB counts as a credit. An account without movements yields no row here,
    // though it may have one in SBC.
    Texts sumsOfMovements(const std::string& condition)
    {
        return rows(fmt::format("SELECT COMPANIA, MES, CTA_BCO, {}, {} FROM MBC WHERE {} GROUP BY 1, 2, 3 "
                                "ORDER BY 1, 2, 3",
            db.exactSum("CASE WHEN TIPO = 'DB' THEN VALOR ELSE 0 END"),
            db.exactSum("CASE WHEN TIPO = 'DB' THEN 0 ELSE VALOR END"), condition));
    }

    // Each month, of an account and period, that does not open with the closing of the month before.
    Texts misopened()
    {
        Texts wrong;
        std::map<std::string, Amount> closings;
        // Sorting by account, year and month makes the closing kept in the map that of the month
        // before.
        for (const Row& row : db.query("SELECT COMPANIA, BANCO, SUCURSAL, CTA_BCO, ANO, MES, SALDOINICIAL, "
                                       "DEBITOS, CREDITOS FROM SBC ORDER BY 1, 2, 3, 4, 5, 6")) {
            const std::string account =
                fmt::format("{} {} {} {}", row[0].text(), row[1].text(), row[2].text(), row[3].text());
            const Amount opening = row[6].amount();
            // The first month of an account has nothing before it and is passed over.
            if (const auto before = closings.find(account);
                before != closings.end() && !sameToTheCent(before->second, opening))
                wrong.push_back(fmt::format("{} {} {} opens at {}, not {}", account, row[4].text(),
                    row[5].text(), Value(opening).text(), Value(before->second).text()));
            // Built from the row's own opening, even a wrong one, so a break is reported where it
            // happens and not again in each month after it.
            closings[account] = opening + row[7].amount() - row[8].amount();
        }
        return wrong;
    }

    // The movement is a debit at company 01, bank 07, branch 101, in 2025. Whether the account
    // exists is left to the caller.
    void addMovement(const char* id, const char* account, const char* month, double debit)
    {
        add("MBC", "COMPANIA,CNSMBC,BANCO,SUCURSAL,CTA_BCO,ANO,MES,TIPO,VALOR",
            {{"01", id, "07", "101", account, "2025", month, "DB", debit}});
    }
};
VORN_ON_BOTH_ENGINES(BankBalances);

TEST_P(BankBalances, EqualTheMovementsInEachScopeAndNothingElseMoves)
{
    const Texts openings = rows("SELECT SALDOINICIAL FROM SBC WHERE MES = '01' ORDER BY MES, CTA_BCO");
    // Each scope goes with the SQL condition for the accounts it should reach, from one account to
    // all of them.
    const std::pair<std::string, std::string> scopes[] = {
        {"Unico", "CTA_BCO = '101-204578-3'"}, {"Banco", "BANCO = '07'"}, {"Completo", "1 = 1"}};
    for (const auto& [scope, accounts] : scopes) {
        SCOPED_TRACE(scope);
        // The scope before has mended part of the totals, so they are spoiled again for this one.
        db.execute("UPDATE SBC SET DEBITOS = DEBITOS + 7");
        const std::string inside = "(COMPANIA = '01' AND MES > '01' AND " + accounts + ")";
        // Taken after the totals are spoiled, so the rows out of scope must keep even their wrong
        // amounts.
        const Texts outside = balances("NOT " + inside);

        user.run("WinRecSBC");
        user.choose("?LOC:TIPOREC", scope);
        // Completo asks for no bank. For Unico the bank alone is typed, and the account expected
        // to be rebuilt is 101-204578-3.
        if (scope != "Completo")
            user.type("?LOC:BANCO", "07");
        startAt(1);
        EXPECT_THAT(user.column("?List1", "Mes"), ElementsAre("2", "3", "4"));
        user.press("?Button4");

        EXPECT_TRUE(user.response());
        EXPECT_THAT(user.opened(), IsEmpty());
        EXPECT_EQ(balances(inside), sumsOfMovements(inside));
        EXPECT_EQ(balances("NOT " + inside), outside);
    }
    EXPECT_EQ(rows("SELECT SALDOINICIAL FROM SBC WHERE MES = '01' ORDER BY MES, CTA_BCO"), openings)
        << "January is closed, and keeps what it had";
    // Checked only after the widest scope has run, as the narrower ones leave wrong totals in the
    // other accounts.
    EXPECT_THAT(misopened(), IsEmpty());
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(BankBalances, EveryMonthOpensWithTheClosingOfTheMonthBefore)
{
    // Gives January back its proper totals. It is closed and will not be rebuilt, and February
    // opens with its closing.
    db.execute(
        "UPDATE SBC SET DEBITOS = DEBITOS - 7, CREDITOS = CASE CTA_BCO WHEN '101-204578-3' THEN 25023000 "
        "WHEN '101-887120-6' THEN 6450000 ELSE 486320.40 END WHERE MES = '01'");
    addMovement("NEW", "101-887120-6", "02", 1'000'000);
    user.run("WinRecSBC");
    startAt(2);
    user.press("?Button4");

    EXPECT_THAT(misopened(), IsEmpty());
    // February opens at 2250000 and March at 3300000, so the added 1000000 has been carried
    // forward with the other 50000 of that month.
    EXPECT_THAT(rows("SELECT MES, SALDOINICIAL FROM SBC WHERE CTA_BCO = '101-887120-6' AND MES > '01' "
                     "ORDER BY MES"),
        ElementsAre("02|2250000", "03|3300000", "04|3350000"));
    EXPECT_THAT(rows("SELECT SALDOINICIAL FROM SBC WHERE CTA_BCO = '101-204578-3' AND MES = '04'"),
        ElementsAre("51460703.63"));
    EXPECT_THAT(audit(db), IsEmpty());
}

TEST_P(BankBalances, TheScopeDecidesWhatIsAskedAndWhatIsListed)
{
    // A thirteenth month, of the second account alone, which a start at month 5 should find for
    // that account and for no other.
    addMovement("X", "101-887120-6", "13", 1);
    user.run("WinRecSBC");
    EXPECT_EQ(user.text("?GLO:FCIERRE"), "31.12.2025");
    EXPECT_FALSE(user.visible("?LOC:BANCO"));
    EXPECT_FALSE(user.visible("?Button4"));

    user.choose("?LOC:TIPOREC", "Unico");
    user.press("?CallLookup:2");
    user.row("?BROWSE:1", 2);
    user.press("?SELECT");
    EXPECT_EQ(user.text("?BCO:DESCRIPCION"), "Banco Cooperativo del Llano");
    EXPECT_EQ(user.text("?LOC:CTA_BCO"), "4500-31962");

    // An unknown bank keeps the window from closing and takes the focus back to the field.
    user.type("?LOC:BANCO", "99");
    user.press("?CLOSE");
    EXPECT_EQ(user.focus(), "?LOC:BANCO");
    EXPECT_EQ(user.text("?BCO:DESCRIPCION"), "") << "no bank's name stands beside one that is none";

    user.type("?LOC:BANCO", "07");
    EXPECT_EQ(user.text("?BCU:DESCRIPCION"), "Corriente principal");
    startAt(5);
    EXPECT_THAT(user.rows("?List1"), IsEmpty());
    EXPECT_FALSE(user.visible("?Button4"));

    user.type("?LOC:CTA_BCO", "101-887120-6");
    EXPECT_EQ(user.text("?BCU:DESCRIPCION"), "Corriente de nómina");
    // The period is chosen again so that the list is made anew for the account just typed.
    startAt(5);
    EXPECT_THAT(user.column("?List1", "Mes"), ElementsAre("13"));
    EXPECT_TRUE(user.visible("?Button4"));
}

TEST_P(BankBalances, OnlyMarkedPeriodsAreRebuiltAndAnUnknownAccountIsLogged)
{
    addMovement("LOST", "999", "03", 5);
    // As doubles 0.1 and 0.2 add up to 0.30000000000000004; the balance must be 0.3 exactly.
    addMovement("A", "NEW", "03", 0.1);
    addMovement("B", "NEW", "03", 0.2);
    // IDLE has a balance but no movement, so its 9 must become 0 and not be left standing.
    add("SBC", "COMPANIA,BANCO,SUCURSAL,CTA_BCO,ANO,MES,DEBITOS",
        {{"01", "07", "101", "IDLE", "2025", "03", 9}});
    const Texts otherMonths = balances("MES <> '03'");

    user.run("WinRecSBC");
    // Added once the window is open, so the accounts have to be read when the process runs.
    add("BCT", "BANCO,SUCURSAL,CTA_BCO", {{"07", "101", "NEW"}});
    startAt(2);
    // The list starts at February, so its second row is March, the one month marked.
    user.row("?List1", 2);
    user.press("?Button3");

    EXPECT_EQ(contentsOf(user.opened().at(0)),
        "CUENTA BANCARIA 07 101 999 NO EXISTE: MOVIMIENTO LOST DEL PERIODO 2025 03 NO APLICADO\n");
    // Account 999 gets no row at all, as its movement was logged and not applied.
    EXPECT_THAT(
        balances("CTA_BCO IN ('999', 'IDLE', 'NEW')"), ElementsAre("01|03|IDLE|0|0", "01|03|NEW|0.3|0"));
    EXPECT_EQ(balances("MES <> '03'"), otherMonths);
    EXPECT_EQ(user.text("?GLO:DSCPRO"), "Fin  Proceso");
    EXPECT_EQ(user.text("?GLO:MES"), "02");
    EXPECT_THAT(user.column("?List1", "Marca"), Each("0"));
}

TEST_P(BankBalances, AFailedPeriodIsRolledBackAndTheNextOneIsStillRebuilt)
{
    const Texts march = balances("MES = '03'");
    user.run("WinRecSBC");
    startAt(3);
    // Refuses the first insert alone. The months run in order, so it is March that fails, and
    // April's inserts go through.
    user.watch = [saves = 0](std::string_view statement) mutable {
        if (statement.starts_with("INSERT INTO SBC") && ++saves == 1)
            throw SqlError(SqlError::Kind::other, "13", "disk full", std::string(statement));
    };
    user.press("?Button4");

    // The error message is still open here. Another user must be able to take the company's books
    // in the meantime, so the lock has to be let go before the message is shown.
    EXPECT_NO_THROW(Transaction(db, "01", {}).commit()) << "held while the user reads";
    EXPECT_EQ(user.answer(), "13 disk full\nEl periodo 2025 03 quedó como estaba.");
    EXPECT_EQ(balances("MES = '03'"), march);
    EXPECT_EQ(balances("MES = '04'"), sumsOfMovements("MES = '04'"));
}

TEST_P(BankBalances, NothingChangesWhileTheBooksAreHeldOrTheAccountsCannotBeRead)
{
    const Texts before = balances();
    user.run("WinRecSBC");
    startAt(2);
    // Marks the listed months once for all the attempts below: a run that finds the tables in use
    // must keep its marks.
    user.press("?Button2");
    const auto processWhile = [this](std::string_view holder) {
        SCOPED_TRACE(holder);
        const auto started = std::chrono::steady_clock::now();
        user.press("?Button3");
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << "a second's wait";
        EXPECT_EQ(user.answer(),
            "Las tablas para este proceso estan siendo usadas, espere un momento y vuelva a generar");
        EXPECT_THAT(user.column("?List1", "Marca"), Each("1"));
    };
    {
        const Transaction held(db, "01", {});
        processWhile("another user of the company");
    }
    {
        const auto program = database.connect();
        program->execute("BEGIN");
        // The update changes no amount and touches only company 02, yet the lock it takes on SBC
        // must be enough to turn the run away.
        program->execute("UPDATE SBC SET DEBITOS = DEBITOS WHERE COMPANIA = '02'");
        processWhile("a program that takes no turns");
    }
    // With the accounts unreadable the run must stop before it writes a balance. The error is
    // shown and put on the clipboard as well.
    db.execute("DROP TABLE BCT");
    user.press("?Button3");
    EXPECT_THAT(user.answer(), HasSubstr("FROM BCT"));
    EXPECT_THAT(user.clipboard(), HasSubstr("FROM BCT"));
    EXPECT_EQ(balances(), before);
}

} // namespace
} // namespace vorn
