// The balances follow the closing date wherever it moves: on, back, and cleared, before and after the
// year-end carry, with vouchers posted between the moves.
#include "reprocessing/rebuild_desk.h"

#include <fmt/ranges.h>

#include <variant>

namespace vorn {
namespace {

using namespace testing;

struct Period {
    const char* year;
    const char* month;
};

// A voucher of 10.00, 613505 against the bank account 111005, posted as the journal posts it.
struct Voucher {
    Period period;
};

// The closing date as typed in FrmVCT; empty clears it.
struct ClosingDate {
    const char* typed;
};

using Step = std::variant<ClosingDate, Voucher>;

struct Calendar {
    const char* name;
    bool yearEndCarry; // WinRecSAC over December and month 13 first, with the sample's 31.12.2025
    std::vector<Step> steps;
};

std::string describe(const Step& step)
{
    if (const auto* date = std::get_if<ClosingDate>(&step))
        return fmt::format("closing date '{}'", date->typed);
    const Period& period = std::get<Voucher>(step).period;
    return fmt::format("voucher in {} {}", period.year, period.month);
}

const Period march{"2025", "03"};
const Period december{"2025", "12"};
const Period thirteen{"2025", "13"};
const Period nextJanuary{"2026", "01"};

const std::vector<Step> monthByMonth{ClosingDate{"30.04.2025"}, Voucher{march}, ClosingDate{"31.05.2025"},
    ClosingDate{"30.11.2025"}, Voucher{march}, ClosingDate{"31.12.2025"}, Voucher{december},
    Voucher{thirteen}, ClosingDate{"31.12.2026"}, Voucher{nextJanuary}, Voucher{december}, ClosingDate{""}};
const std::vector<Step> backAndOnAgain{ClosingDate{"30.11.2025"}, Voucher{march}, ClosingDate{"31.12.2025"},
    ClosingDate{"31.12.2026"}, Voucher{nextJanuary}, ClosingDate{"30.04.2025"}, Voucher{march},
    ClosingDate{"31.12.2026"}, Voucher{thirteen}, ClosingDate{"30.11.2025"}, ClosingDate{"31.12.2025"}};
const std::vector<Step> cleared{ClosingDate{""}, Voucher{december}, Voucher{thirteen}, Voucher{nextJanuary},
    ClosingDate{"30.04.2025"}, Voucher{march}, ClosingDate{""}, Voucher{march}};

const Calendar calendars[] = {
    {"MonthByMonth", false, monthByMonth},
    {"MonthByMonthAfterTheCarry", true, monthByMonth},
    {"BackAndOnAgain", false, backAndOnAgain},
    {"BackAndOnAgainAfterTheCarry", true, backAndOnAgain},
    {"Cleared", false, cleared},
    {"ClearedAfterTheCarry", true, cleared},
};

class MovingTheClosingDate : public Rebuild {
protected:
    MovingTheClosingDate() { db.execute("CREATE TABLE SAC_AS_LOADED AS SELECT * FROM SAC"); }

    // The sample's balances and closing date, without the vouchers posted here.
    void startAgain()
    {
        db.execute("DELETE FROM MCH WHERE MCPCNS LIKE 'P%'");
        db.execute("DELETE FROM MCP WHERE MCPCNS LIKE 'P%'");
        db.execute("DELETE FROM SAC");
        db.execute("INSERT INTO SAC SELECT * FROM SAC_AS_LOADED");
        db.execute("UPDATE VCT SET FCIERRE = '20251231' WHERE COMPANIA = '01'");
    }

    std::string rebuildFrom(const char* method, int firstPeriod)
    {
        setParameter("SAC:Ejecuta", method);
        open("Reconstruir Saldos", firstPeriod);
        user.press("?Button4");
        return user.answer();
    }

    // The rows that are only in one of the two.
    static Texts changed(const Texts& before, const Texts& after)
    {
        Texts differing;
        std::ranges::set_symmetric_difference(before, after, std::back_inserter(differing));
        return differing;
    }

    // What FrmVCT said, its question answered Yes.
    Texts setClosingDate(const std::string& typed)
    {
        user.run("BrwVCT");
        user.press("?Change:2");
        user.type("?VCT:FCIERRE", typed);
        user.press("?OK");
        Texts told;
        for (MessageSight shown = user.messageBox(); !shown.text.empty(); shown = user.messageBox())
            told.push_back(
                user.answer(std::ranges::find(shown.buttons, "Yes") == shown.buttons.end() ? "OK" : "Yes"));
        EXPECT_NE(user.procedure(), "FrmVCT") << typed;
        user.key("Escape");
        return told;
    }

    void post(const Period& period, const char* debited = "613505", double amount = 10)
    {
        Transaction transaction = beginSave(*clerksConnection_, "01");
        const std::string id = fmt::format("P{}", ++posted_);
        insertRows(*clerksConnection_, "MCP",
            "COMPANIA,MCPCNS,ANO,MES,COMPROBANTE,DOCUMENTO,TOTALDEBITO,TOTALCREDITO,DEBITOSCTL,CREDITOSCTL,"
            "NROASIENTOS,ASIENTOSCTL",
            {{"01", id, period.year, period.month, "NC", id, amount, amount, amount, amount, 2, 2}});
        PostingBatch batch;
        MCHRecord& line = clerk_.context.file<MCHRecord>();
        for (const auto& [number, account, side] : {std::tuple{"1", debited, "DB"}, {"2", "111005", "CR"}}) {
            insertRows(*clerksConnection_, "MCH",
                "COMPANIA,MCPCNS,NROASIENTO,ANO,MES,COMPROBANTE,DOCUMENTO,CUENTA,TIPO,VALOR",
                {{"01", id, number, period.year, period.month, "NC", id, account, side, amount}});
            line.clear();
            line.CUENTA = account;
            line.TIPO = side;
            line.VALOR = amount;
            batch.add(line);
        }
        batch.post(clerk_.context, {"01", period.year, period.month});
        transaction.commit();
    }

    // WinRecSAC over December and month 13, "Ambos", which opens next January.
    void carryTheYear()
    {
        setParameter("SAC:Ejecuta", rollUp);
        open("Ambos", 12);
        user.row("?List1", 1);
        user.row("?List1", 2);
        user.press("?Button3");
        EXPECT_EQ(user.answer(), "Proceso Terminado");
        user.press("?Close");
    }

    bool nextJanuaryOpened()
    {
        return rows("SELECT 1 FROM SAC WHERE ANO = '2026' AND MES = '01'").size() > 0;
    }

    // From February to the last period listed, by each method. Where next January is still to be opened, the
    // rebuild of December opens it; that is put back, and the rest must stay as it was.
    void expectRebuildsChangeNothing(const std::string& after)
    {
        const bool opened = nextJanuaryOpened();
        const std::string compared = opened ? "1 = 1" : "ANO = '2025'";
        const Texts before = balances(compared);
        for (const char* method : methods) {
            const std::string told = rebuildFrom(method, 2);
            EXPECT_THAT(
                told, AnyOf(Eq("Proceso Terminado"), StartsWith("Periodos con movimientos posteriores")))
                << after;
            EXPECT_THAT(changed(before, balances(compared)), IsEmpty())
                << after << ", rebuilt by method " << method;
            EXPECT_THAT(audit(db), IsEmpty()) << after << ", rebuilt by method " << method;
            if (!opened)
                db.execute("DELETE FROM SAC WHERE ANO = '2026'");
        }
    }

    std::unique_ptr<Connection> clerksConnection_ = database.connect();
    ServiceContext clerk_{*clerksConnection_};
    int posted_ = 0;
};
VORN_ON_BOTH_ENGINES(MovingTheClosingDate);

TEST_P(MovingTheClosingDate, TheBalancesFollowItOnBackAndClearedWithVouchersBetween)
{
    for (const Calendar& calendar : calendars) {
        SCOPED_TRACE(calendar.name);
        startAgain();
        ASSERT_THAT(audit(db), IsEmpty());
        if (calendar.yearEndCarry)
            carryTheYear();
        ASSERT_EQ(nextJanuaryOpened(), calendar.yearEndCarry);

        for (const Step& step : calendar.steps) {
            if (const auto* date = std::get_if<ClosingDate>(&step))
                setClosingDate(date->typed);
            else
                post(std::get<Voucher>(step).period);
            EXPECT_THAT(audit(db), IsEmpty()) << "after the " << describe(step);
            expectRebuildsChangeNothing("after the " + describe(step));
        }
    }
}

// A monthly close: May opens with April's closing, in the save of the date, and the user is told.
TEST_P(MovingTheClosingDate, OnAMonthOpensItWithTheClosingOfTheMonthBeforeAndSaysSo)
{
    setClosingDate("30.04.2025");
    post({"2025", "04"});
    const auto closingOfApril = [&](const char* account) {
        return rows(sql("SELECT SALDOINICIAL + DEBITOS - CREDITOS FROM SAC WHERE ANO = '2025' AND MES = '04' "
                        "AND CUENTA = {}",
            account));
    };
    const Texts april613505 = closingOfApril("613505");
    EXPECT_THAT(setClosingDate("31.05.2025"),
        ElementsAre("Los saldos iniciales de 2025 05 se abrieron con los saldos finales del mes anterior."));
    EXPECT_EQ(rows("SELECT SALDOINICIAL FROM SAC WHERE ANO = '2025' AND MES = '05' AND CUENTA = '613505'"),
        april613505);
    EXPECT_THAT(audit(db), IsEmpty());

    EXPECT_THAT(setClosingDate("31.12.2026"),
        ElementsAre("Los saldos iniciales de 2025 06 a 2025 12 se abrieron con los saldos finales del mes "
                    "anterior."));
    EXPECT_THAT(audit(db), IsEmpty());
}

// The README's road into the next year: the carry, then the date on to the next December.
TEST_P(MovingTheClosingDate, IntoTheNextYearAfterTheCarryOpensEveryMonthOfIt)
{
    carryTheYear();
    EXPECT_THAT(setClosingDate("31.12.2026"),
        ElementsAre("Los saldos iniciales de 2026 01 a 2026 12 se abrieron con los saldos finales del mes "
                    "anterior."));
    EXPECT_THAT(amountsOf("110505", "2026", "07"), ElementsAre("5475900|0|0"));
    EXPECT_THAT(audit(db), IsEmpty());

    // A later month that lacks the key's row gets it at the closing of the month before; next January at
    // December's closing plus month 13's movements, whichever of the two is posted.
    db.execute("DELETE FROM SAC WHERE ANO = '2026' AND MES = '03' AND CUENTA IN ('110505', '111005')");
    post(nextJanuary, "110505");
    EXPECT_THAT(amountsOf("110505", "2026", "03"), ElementsAre("5475910|0|0"));
    EXPECT_THAT(amountsOf("110505", "2026", "12"), ElementsAre("5475910|0|0"));
    EXPECT_THAT(audit(db), IsEmpty());
    for (const Period& posted : {thirteen, december}) {
        db.execute(
            "DELETE FROM SAC WHERE ANO = '2026' AND MES <> '01' AND CUENTA IN (SELECT CUENTAAFECTA FROM "
            "CUZ WHERE CUENTA = '613505')");
        db.execute("DELETE FROM SAC WHERE ANO = '2026' AND MES = '01' AND DEBITOS = 0 AND CREDITOS = 0 AND "
                   "CUENTA IN (SELECT CUENTAAFECTA FROM CUZ WHERE CUENTA = '613505')");
        post(posted);
        EXPECT_THAT(audit(db), IsEmpty()) << posted.month;
    }
}

// Month 13 holds the year's closing entries alone, whatever the closing date and the path.
TEST_P(MovingTheClosingDate, MonthThirteenOpensAtNothingInEveryPath)
{
    const std::string openings =
        "SELECT COUNT(*) FROM SAC WHERE ANO = '2025' AND MES = '13' AND SALDOINICIAL <> 0";
    carryTheYear();
    setClosingDate("31.12.2026");
    post(december);
    EXPECT_THAT(rows(openings), ElementsAre("0"));
    for (const char* method : methods) {
        EXPECT_EQ(rebuildFrom(method, 11), "Proceso Terminado");
        EXPECT_THAT(rows(openings), ElementsAre("0")) << method;
        EXPECT_THAT(audit(db), IsEmpty()) << method;
    }
}

// Company 02 has no 2026 in its periods, and company 01 no 2027.
TEST_P(MovingTheClosingDate, NoBalanceGoesIntoAYearWithoutPeriods)
{
    const std::string outside =
        "SELECT COUNT(*) FROM SAC WHERE COMPANIA = '02' AND ANO = '2026' OR ANO = '2027'";
    user.logIn("ADMIN", "02");
    EXPECT_EQ(rebuildFrom(rollUp, 12), "Proceso Terminado");
    EXPECT_THAT(rows(outside), ElementsAre("0"));

    user.logIn("ADMIN", "01");
    carryTheYear();
    setClosingDate("");
    for (const char* method : methods) {
        rebuildMonth(method, 25);
        EXPECT_THAT(rows(outside), ElementsAre("0")) << method;
    }
    EXPECT_THAT(audit(db), IsEmpty());
}

// Moving the date back behind lines names every period that it leaves behind, as the rebuild does.
TEST_P(MovingTheClosingDate, BackBehindLinesNamesEveryPeriodThatHoldsThem)
{
    post({"2025", "09"});
    user.run("BrwVCT");
    user.press("?Change:2");
    user.type("?VCT:FCIERRE", "30.06.2025");
    user.press("?OK");
    EXPECT_EQ(user.answer("No"),
        "Los periodos 2025 09, 2025 13 tienen movimientos y quedan después de la Fecha de Cierre 30.06.2025: "
        "sus saldos no se trasladarán ni se podrá registrar en ellos.\n¿Guarda esta fecha?");
    EXPECT_THAT(rows("SELECT FCIERRE FROM VCT WHERE COMPANIA = '01'"), ElementsAre("20251231"));
}

} // namespace
} // namespace vorn
