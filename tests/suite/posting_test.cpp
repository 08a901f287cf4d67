/*
 * Checks how posting a voucher line feeds the balances in SAC: which accounts and dimensions
 * receive it, how far it is carried into later months, and that a failure leaves nothing half
 * done. The helpers fill the shared line record and the period in the context before calling the
 * procedure, so fields they do not set keep their values from one posting to the next. Random
 * journal edits are then compared with what the rebuild procedures make, and deliberate damage
 * shows that the auditor notices faults.
 */
#include "suite/posting.h"

#include "dictionary/dimensions.h"
#include "suite/identifiers.h"
#include "suite/period_balances.h"
#include "suite/saving.h"
#include "suite/sql_text.h"
#include "suite/voucher_totals.h"
#include "support/auditor.h"
#include "support/services.h"

#include <random>

namespace vorn {
namespace {

using namespace testing;

class Posting : public Services {
protected:
    // Account 5105 feeds 51 in company 01; the row of company 02 names another parent, which must
    // not be used. The index names differ in case between the two tables and still have to match.
    // "Area" is given to the account but is missing from the company's indices.
    void addSmallChart()
    {
        add("CUZ", "COMPANIA,CUENTA,CUENTAAFECTA", {{"01", "5105", "51"}, {"02", "5105", "5"}});
        add("TRC", "COMPANIA,INDICE", {{"01", "Grupo"}, {"01", "SubGrupo"}, {"01", "Tercero"}});
        add("CUI", "COMPANIA,CUENTA,INDICE",
            {{"01", "5105", "SUBGRUPO"}, {"01", "5105", "Area"}, {"01", "51", "tercero"}});
    }

    void post(const char* month, const char* side, double amount)
    {
        // The posting takes its period from the context, so this has to be set before the call.
        context.GLO.ANO = "2025";
        context.GLO.MES = month;
        MCH.CUENTA = "5105";
        MCH.TIPO = side;
        MCH.VALOR = amount;
        DOMUZ::CONTROLCUENTAS(context, Request::insert, {});
    }

    std::vector<std::string> balances(std::string_view account)
    {
        return rows(
            sql("SELECT MES, SALDOINICIAL, DEBITOS, CREDITOS FROM SAC WHERE CUENTA = {} ORDER BY MES, SACCNS",
                account));
    }

    // A reference to the context's own record, so that the procedure sees what the tests write
    // into it.
    File<MCHRecord>& MCH = context.file<MCHRecord>();
};
VORN_ON_BOTH_ENGINES(Posting);

TEST_P(Posting, EachFedAccountKeepsOnlyTheDimensionsItCarries)
{
    addSmallChart();
    MCH.IDTERCERO = "O'Ñ\\%?";
    MCH.GRUPO = "G";
    MCH.SUBGRUPO = "S";
    MCH.AREA = "A"; // carried by the account, but no index of the company
    post("12", "DB", 100);
    // A line with a blank side is counted as a credit, which is where the 30 appears below.
    post("12", "", 30);

    EXPECT_THAT(
        rows("SELECT CUENTA, IDTERCERO, GRUPO, SUBGRUPO, AREA, DEBITOS, CREDITOS FROM SAC ORDER BY 1"),
        ElementsAre("51|O'Ñ\\%?||||100|30", "5105|||S||100|30"));
}

TEST_P(Posting, CarriesAsFarAsTheClosingPeriod)
{
    // A closing date inside the year stops the carry at its month. One before the posted month
    // leaves only the month itself, and one in the next year still stops at 12, since January has
    // not been opened.
    const std::pair<const char*, const char*> lastMonthByClosingDate[] = {
        {"", "12"}, {"2025-11-30", "11"}, {"2024-12-31", "10"}, {"2026-06-30", "12"}};
    add("VCT", "COMPANIA", {{"01"}});

    for (const auto& [closingDate, lastMonth] : lastMonthByClosingDate) {
        db.execute("DELETE FROM SAC");
        db.execute("UPDATE VCT SET FCIERRE = ?", {Date::parse(closingDate)});
        post("10", "CR", 5);
        EXPECT_THAT(
            rows("SELECT MAX(MES), MAX(ANO) FROM SAC"), ElementsAre(lastMonth + std::string("|2025")));
        // A credit of 5 opens each later month at -5. Where the carry stops at October there are
        // no such rows, and Each() accepts that.
        EXPECT_THAT(rows("SELECT SALDOINICIAL FROM SAC WHERE MES > '10'"), Each("-5"));
    }
}

TEST_P(Posting, CountsALineOnceWhereRowsRepeatAKeyAndLeavesNoDustBehind)
{
    // Two rows share one key; a posting must add to one of them only, or the sum below would grow
    // by twice the amount.
    add("SAC", "COMPANIA,ANO,MES,CUENTA,DEBITOS",
        {{"01", "2025", "11", "5105", 999'999'999'999.99}, {"01", "2025", "11", "5105", 0}});
    post("11", "DB", 0.1);
    post("11", "DB", 0.2);
    EXPECT_EQ(db.scalar("SELECT SUM(DEBITOS) FROM SAC").real(), 1'000'000'000'000.29);

    // Taking both amounts out must give back the exact starting figure. Plain doubles would not
    // ensure that: 0.1 + 0.2 is already 0.30000000000000004.
    for (const double amount : {0.1, 0.2}) {
        MCH.VALOR = amount;
        DOMUZ::CONTROLCUENTAS(context, Request::remove, {});
    }
    // December's row was made at November's closing.
    EXPECT_THAT(balances("5105"),
        UnorderedElementsAre("11|0|999999999999.99|0", "11|0|0|0", "12|999999999999.99|0|0"));
}

TEST_P(Posting, IsAllOrNothingAndTakesFewStatements)
{
    addSmallChart();
    post("11", "DB", 1);
    const auto before = balances("51");

    int statements = 0;
    // Each round makes a later statement of the same posting fail, until the chosen one is never
    // reached and the posting succeeds. The count therefore ends one above the number of
    // statements used, and a limit of 10 allows nine.
    for (bool failed = true; failed;) {
        // Checked at the start of a round, this shows that the failure of the round before left no
        // trace.
        EXPECT_EQ(balances("51"), before);
        watched.failStatement(++statements);
        try {
            post("10", "DB", 2);
            failed = false;
        } catch (const SqlError&) {
        }
    }
    // October's 2 becomes the opening balance of November, whose own debit of 1 makes December
    // open with 3.
    EXPECT_THAT(balances("51"), ElementsAre("10|0|2|0", "11|2|1|0", "12|3|0|0"));
    EXPECT_LE(statements, 10);
}

// A batch runs a statement for each of its sets of parameters.
TEST_P(Posting, TakesAsManyStatementsInMarchAsInDecemberWhichCarriesNothing)
{
    addSmallChart();
    int statements = 0;
    // The watch counts a batch once, so the rest of its sets are added here: a batch of 10 sets
    // counts as 10.
    watched.onBatch = [&](std::size_t sets) { statements += static_cast<int>(sets) - 1; };
    const auto statementsToPost = [&](const char* month) {
        statements = 0;
        watched.watch = [&](auto, auto&) { ++statements; };
        post(month, "DB", 1);
        // Stops the counting, so that the test's own queries are not added.
        watched.watch = [](auto, auto&) {};
        return statements;
    };

    // First to rows that are new, then to the same rows again; also once next January has been opened.
    const int newInDecember = statementsToPost("12");
    const int againInDecember = statementsToPost("12");
    db.execute("DELETE FROM SAC");
    // March touches ten months and December one, yet the counts must be equal. The rows were
    // deleted just before, so that March too begins with new ones.
    EXPECT_EQ(statementsToPost("03"), newInDecember);
    EXPECT_EQ(statementsToPost("03"), againInDecember);
    EXPECT_THAT(balances("51"),
        ElementsAre("03|0|2|0", "04|2|0|0", "05|2|0|0", "06|2|0|0", "07|2|0|0", "08|2|0|0", "09|2|0|0",
            "10|2|0|0", "11|2|0|0", "12|2|0|0"));

    add("VCT", "COMPANIA,FCIERRE", {{"01", "2025-12-31"}});
    add("SAC", "COMPANIA,ANO,MES,CUENTA,SALDOINICIAL",
        {{"01", "2026", "01", "5105", 2}, {"01", "2026", "01", "51", 2}});
    // January 2026 now exists for both accounts, so even a December posting has a later month to
    // move, and it may not cost an extra statement.
    EXPECT_EQ(statementsToPost("12"), againInDecember);
    EXPECT_EQ(statementsToPost("03"), againInDecember);
    // January was opened with 2; the December and March postings add 1 each.
    EXPECT_THAT(rows("SELECT CUENTA, SALDOINICIAL FROM SAC WHERE ANO = '2026' ORDER BY 1"),
        ElementsAre("51|4", "5105|4"));
}

// Without lines of their own, only the opening balances can be audited here.
TEST_P(Posting, MovesNextJanuaryOnceARebuildHasOpenedItAndTheMonthsThatItCarriesInto)
{
    const auto openings = [&] {
        return rows("SELECT CUENTA, MES, SALDOINICIAL FROM SAC WHERE ANO = '2026' AND MES IN ('01', '12') "
                    "ORDER BY 1, 2");
    };
    // The closing date decides how far into 2026 the balances reach: January alone, or all twelve
    // months.
    const std::pair<const char*, const char*> lastMonthByClosingDate[] = {
        {"2025-12-31", "01"}, {"2026-12-31", "12"}};
    for (const auto& [closingDate, lastMonth] : lastMonthByClosingDate) {
        SCOPED_TRACE(closingDate);
        db.execute("DELETE FROM SAC");
        db.execute("DELETE FROM VCT");
        add("VCT", "COMPANIA,FCIERRE", {{"01", closingDate}});
        // December's 100 less the 30 credited in month 13 leaves the 70 that 2026 is opened with
        // below. Posting does not open the new year by itself, hence the count of 0.
        post("12", "DB", 100);
        post("13", "CR", 30);
        EXPECT_THAT(rows("SELECT COUNT(*) FROM SAC WHERE ANO = '2026'"), ElementsAre("0"));
        // As the year-end carry leaves it: December's closing balance plus month 13's movements.
        for (int month = 1; month <= std::stoi(lastMonth); ++month)
            add("SAC", "COMPANIA,ANO,MES,CUENTA,SALDOINICIAL",
                {{"01", "2026", fmt::format("{:02}", month), "5105", 70}});

        // Three debits of 5 raise the opening balance from 70 to 85, and the removal that follows,
        // still in month 13, lowers it to 80.
        for (const char* month : {"03", "12", "13"})
            post(month, "DB", 5);
        MCH.VALOR = 5;
        DOMUZ::CONTROLCUENTAS(context, Request::remove, {});
        // This account has no row in 2026, but the year is already open for another one, so the
        // posting has to create its opening balances there.
        MCH.CUENTA = "6";
        context.GLO.MES = "07";
        DOMUZ::CONTROLCUENTAS(context, Request::insert, {});
        if (lastMonth == std::string("01"))
            EXPECT_THAT(openings(), ElementsAre("5105|01|80", "6|01|5"));
        else
            EXPECT_THAT(openings(), ElementsAre("5105|01|80", "5105|12|80", "6|01|5", "6|12|5"));
        EXPECT_THAT(audit(db), Each(Not(HasSubstr("SALDOINICIAL"))));
    }
}

TEST_P(Posting, StepsOverABalanceIdThatAnotherWorkstationTook)
{
    const Moment last = idMoment(clock);
    // The planted row takes an id one step after the clock's last moment. It has no account, so
    // the balances read below are only those that the posting stored under another id.
    add("SAC", "COMPANIA,SACCNS", {{"01", fmt::format("{}{}+12+1", last.date.digits(), last.time + 1)}});
    post("12", "DB", 7);
    EXPECT_THAT(balances("5105"), ElementsAre("12|0|7|0"));
}

TEST_P(Posting, ABatchOfManyKeysAddsAndRemovesInOneWrite)
{
    addSmallChart();
    const LedgerPeriod november{"01", "2025", "11"};
    MCH.CUENTA = "5105";
    MCH.TIPO = "DB";
    MCH.VALOR = 1.0;

    PostingBatch batch;
    // Each round removes the last line it added, so 119 and then 129 lines remain, 248 in all. In
    // account 51, codes 0 to 118 are counted twice, 119 to 128 once, and 129 ends at zero, which
    // gives the groups of 119, 10 and 1.
    for (const int thirdParties : {120, 130}) {
        for (int code = 0; code < thirdParties; ++code) {
            MCH.IDTERCERO = std::to_string(code);
            batch.add(MCH);
        }
        batch.remove(MCH);
        // The batch is used again for the second round, so posting must leave it empty; otherwise
        // the first round's lines would be counted again.
        batch.post(context, november);
    }
    EXPECT_THAT(balances("5105"), ElementsAre("11|0|248|0", "12|248|0|0"));
    EXPECT_THAT(
        rows("SELECT DEBITOS, COUNT(*) FROM SAC WHERE CUENTA = '51' AND MES = '11' GROUP BY 1 ORDER BY 1"),
        ElementsAre("0|1", "1|10", "2|119"));
}

// Works on the sample's lines as the journal would.
class RandomJournal : public Posting {
protected:
    void updateSomeLine()
    {
        // The order is fixed so that the same random number picks the same line on either engine.
        const std::vector<Row> lines =
            db.query("SELECT MCPCNS, NROASIENTO FROM MCH WHERE COMPANIA = '01' ORDER BY 1, 2");
        const Row& line = anyOf(lines);
        ASSERT_TRUE(MCH.fetchByKey(MCH.MCHLLAVE, {"01", line[0], line[1]}));
        // The stored values are kept before scramble() overwrites the record, because the rewrite
        // and the deletion below are given the row as it was read.
        const Row asRead = MCH.values();
        const auto request = anyOf(std::vector{Request::insert, Request::change, Request::remove});
        // Only a change has earlier values to take out of the balances; they too must be copied
        // before scrambling.
        const PCTORecord PCTO = request == Request::change ? previousValues(MCH) : PCTORecord();

        Transaction transaction = beginSave(db, "01");
        // A removal keeps the record as read, so that the posting takes out the very amounts that
        // had been put in.
        if (request != Request::remove)
            scramble();
        if (request == Request::insert)
            addRowWithFreeId(context, MCH, MCH.NROASIENTO);
        else if (request == Request::change)
            MCH.rewriteRow(asRead);
        else
            MCH.deleteRow(asRead);

        // The period comes from the line itself, as the lines picked may belong to different
        // months.
        context.GLO.ANO = MCH.ANO;
        context.GLO.MES = MCH.MES;
        DOMUZ::CONTROLCUENTAS(context, request, PCTO);
        // The voucher's totals are rewritten in the same transaction, so that line, balances and
        // header are committed together.
        rewriteVoucherTotals(context, MCH.MCPCNS);
        transaction.commit();
    }

private:
    void scramble()
    {
        MCH.CUENTA = anyOf(std::vector{"110505", "130505", "413520", "512010", "519595"});
        MCH.TIPO = anyOf(std::vector{"DB", "CR"});
        // Amounts come in two sizes: cents from 0.00 to 0.99, or anything up to 9,999,999,999.99.
        MCH.VALOR = static_cast<double>(random_() % anyOf(std::vector{100ULL, 1'000'000'000'000ULL})) / 100;
        for (const Dimension& dimension : dimensions)
            MCH.*dimension.line = anyOf(std::vector{"", "A", "ñ'"});
    }

    // The list must not be empty, since its size is the divisor.
    template <class Item>
    Item anyOf(const std::vector<Item>& items)
    {
        return items[random_() % items.size()];
    }

    // The seed is fixed, so a failing sequence of edits can be repeated.
    std::mt19937_64 random_{20250315};
};
VORN_ON_BOTH_ENGINES(RandomJournal);

TEST_P(RandomJournal, LeavesSoundBooksWhichTheStoredProceduresRebuildExactly)
{
    loadSample();
    for (int update = 0; update < 200; ++update)
        updateSomeLine();
    EXPECT_THAT(audit(db), IsEmpty());

    // Rows whose amounts are all zero are left out: posting can leave such rows behind after a
    // removal, and they say nothing about a balance.
    const std::string amounts =
        fmt::format("SELECT COMPANIA, ANO, MES, {}, SALDOINICIAL, DEBITOS, CREDITOS FROM SAC "
                    "WHERE SALDOINICIAL <> 0 OR DEBITOS <> 0 OR CREDITOS <> 0",
            BalanceKey::columnList("SAC"));
    auto posted = rows(amounts);

    // The balances are spoiled first, so the rebuild has to work them out again and cannot pass by
    // leaving the posted figures in place.
    db.execute("DELETE FROM SAC WHERE COMPANIA = '01' AND MES > '01'");
    db.execute("UPDATE SAC SET DEBITOS = 1, CREDITOS = 0 WHERE COMPANIA = '01'");
    db.execute("UPDATE MCP SET TOTALDEBITO = 1 WHERE COMPANIA = '01'");
    // Each call carries by itself, so the order does not matter.
    for (const char* month : {"13", "04", "01", "03", "02"}) {
        SP_Reconstruir_Saldos(context, {{"01", "2025", month}});
        SP_TotalizarMCP(context, {"01", "2025", month});
    }
    EXPECT_THAT(audit(db), IsEmpty());

    auto rebuilt = rows(amounts);
    // Neither query asks for an order, so both lists are sorted before they are compared.
    std::ranges::sort(posted);
    std::ranges::sort(rebuilt);
    EXPECT_EQ(rebuilt, posted);
}

class Auditor : public Books {};
VORN_ON_BOTH_ENGINES(Auditor);

TEST_P(Auditor, NoticesEachKindOfFault)
{
    // Each entry pairs one damaging statement with a text that must appear among the faults
    // reported.
    const std::pair<const char*, const char*> faultByDamage[] = {
        {"UPDATE MCP SET TOTALCREDITO = TOTALCREDITO + 0.01 WHERE MES = '13'", "TOTALCREDITO"},
        {"UPDATE MCP SET DEBITOSCTL = DEBITOSCTL + 0.01 WHERE MES = '13'", "DEBITOSCTL"},
        {"UPDATE MCP SET NROASIENTOS = NROASIENTOS + 1 WHERE MES = '13'", "NROASIENTOS is"},
        {"DELETE FROM MCP WHERE MES = '13'", "without a header"},
        {"DELETE FROM SAC WHERE MES = '13'", "DEBITOS"},
        {"UPDATE SAC SET CREDITOS = 0.01 WHERE MES = '12'", "CREDITOS"},
        {"DELETE FROM SAC WHERE MES = '12'", "SALDOINICIAL"},
        {"UPDATE MCP SET DOCUMENTO = '000001' WHERE COMPROBANTE = 'CE'", "given twice"},
        // Only a type numbered by month starts again each month.
        {"UPDATE CBT SET INDMENSUAL = '0' WHERE COMPROBANTE = 'NC'", "given twice"},
        // Next January, once opened, opens with December's closing balances plus month 13's movements.
        {"INSERT INTO SAC (COMPANIA, SACCNS, ANO, MES, CUENTA) VALUES ('01', 'J', '2026', '01', '1')",
            "01/2026/01/1/"},
    };
    loadSample();
    for (const auto& [damage, fault] : faultByDamage) {
        // The transaction is never committed, so the damage ends with the round and the next one
        // starts from the undamaged sample.
        const Transaction undone = beginSave(db, "01");
        db.execute(damage);
        EXPECT_THAT(audit(db), Contains(HasSubstr(fault))) << damage;
    }

    // In whole units, the four totals of a voucher are rounded alike or not at all.
    const std::string energy = "WHERE MCPCNS = '0101202501203276000'"; // 486,320.40 on either side
    // Rounding turns 486,320.40 into 486,320. If only one pair of totals is rounded, DEBITOSCTL is
    // reported whichever pair it was; if only the debit total is, TOTALDEBITO is. With all four
    // rounded alike no fault is expected, which the null pointer stands for.
    const std::pair<std::string, const char*> rounded[] = {
        {"TOTALDEBITO = ROUND(TOTALDEBITO), TOTALCREDITO = ROUND(TOTALCREDITO)", "DEBITOSCTL is"},
        {"DEBITOSCTL = ROUND(DEBITOSCTL), CREDITOSCTL = ROUND(CREDITOSCTL)", "DEBITOSCTL is"},
        {"TOTALDEBITO = ROUND(TOTALDEBITO)", "TOTALDEBITO is"},
        {"TOTALDEBITO = ROUND(TOTALDEBITO), TOTALCREDITO = ROUND(TOTALCREDITO), DEBITOSCTL = "
         "ROUND(DEBITOSCTL), CREDITOSCTL = ROUND(CREDITOSCTL)",
            nullptr},
    };
    add("VSV", "IDVARIABLE,DATO", {{"MCH:RoundMCH", "1"}});
    for (const auto& [damage, fault] : rounded) {
        const Transaction undone = beginSave(db, "01");
        db.execute("UPDATE MCP SET " + damage + " " + energy);
        if (fault) {
            EXPECT_THAT(audit(db), Contains(HasSubstr(fault))) << damage;
        } else {
            EXPECT_THAT(audit(db), IsEmpty());
        }
    }
}

} // namespace
} // namespace vorn
