// A closed period, or one past the closing date, takes no voucher, line or number, whichever window is used.
#include "journal/journal_desk.h"
#include "journal/procedures.h"

namespace vorn {
namespace {

using namespace testing;

class ClosedPeriod : public JournalDesk {
protected:
    void close(const std::string& month)
    {
        db.execute("UPDATE CPC SET CERRADO = 1 WHERE COMPANIA = '01' AND ANO = '2025' AND MES = ?", {month});
    }
    void setClosingDate(const std::string& date)
    {
        db.execute("UPDATE VCT SET FCIERRE = ? WHERE COMPANIA = '01'", {Date::parse(date)});
    }
    // What a refused piece of work would have changed.
    Texts books()
    {
        Texts all;
        for (const char* statement : {"SELECT * FROM MCP", "SELECT * FROM MCH", "SELECT * FROM SAC",
                 "SELECT * FROM CBTN", "SELECT COMPROBANTE, ULTCONSECUTIVO FROM CBT"}) {
            for (const std::string& row : rows(statement))
                all.push_back(row);
        }
        std::ranges::sort(all);
        return all;
    }
    void reopen(const std::string& month)
    {
        db.execute("UPDATE CPC SET CERRADO = 0 WHERE COMPANIA = '01' AND ANO = '2025' AND MES = ?", {month});
    }
    // The message that is up, and its caption.
    std::string told()
    {
        const MessageSight box = user.messageBox();
        return box.text + " | " + box.caption;
    }
    // Of the journal's buttons that write, those that can be used.
    Texts usable()
    {
        Texts names;
        for (const char* name :
            {"?Insert:2", "?Change:2", "?Delete:2", "?Insert", "?Change", "?Delete", "?Button13"}) {
            if (user.visible(name) && user.enabled(name))
                names.push_back(name);
        }
        return names;
    }
};
VORN_ON_BOTH_ENGINES(ClosedPeriod);

// The journal was opened on March before somebody closed it: every road into March says so, and writes
// nothing.
TEST_P(ClosedPeriod, TheJournalRefusesEveryChangeToAMonthClosedWhileItWasOpen)
{
    openPeriod(user, 3);
    enterHeader(user, "AJ");
    enterLines(user, {{"110505", "DB", "10"}, {"413505", "CR", "10"}});
    close("03");
    const Texts before = books();

    user.press("?Insert");
    EXPECT_EQ(user.answer(), "Periodo Cerrado 202503") << "a new line";
    user.row("?LIST", 1);
    user.press("?Change");
    EXPECT_EQ(user.answer(), "Periodo Cerrado 202503") << "a line changed";
    user.press("?Delete");
    EXPECT_EQ(user.answer("Yes"), "Desea borrar el registro ?");
    EXPECT_EQ(told(), "Periodo Cerrado 202503 | Revise") << "a line deleted";
    user.press("OK");
    user.key("F5");
    EXPECT_EQ(shownLog(user), "Periodo Cerrado 202503\n") << "a number";
    user.press("?Change:2");
    EXPECT_EQ(user.answer(), "Periodo Cerrado 202503") << "the header";
    EXPECT_EQ(books(), before);

    choosePeriod(user, 3);
    EXPECT_THAT(usable(), ElementsAre("?Change:2")) << "the header form says why";
}

// Closed while its form was open, the month is told in the same words as when the form would not open.
TEST_P(ClosedPeriod, AMonthClosedWhileAFormOfItWasOpenIsToldAsAnyClosedMonth)
{
    openPeriod(user, 3);
    enterHeader(user, "AJ");
    enterLines(user, {{"110505", "DB", "10"}, {"413505", "CR", "10"}});
    const std::vector<std::pair<std::string, std::function<void()>>> forms{
        {"a new line",
            [&] {
                user.press("?Insert");
                fillLine(user, {{"CUENTA", "110505"}, {"VALOR", "5"}});
            }},
        {"a line changed",
            [&] {
                user.row("?LIST", 1);
                user.press("?Change");
                fillLine(user, {{"VALOR", "7"}});
            }},
        {"the header",
            [&] {
                user.press("?Change:2");
                user.type("?MCP:DETALLE", "Otro detalle");
            }},
    };
    const Texts before = books();
    for (const auto& [form, open] : forms) {
        reopen("03");
        open();
        close("03");
        user.press("?OK");
        EXPECT_EQ(told(), "Periodo Cerrado 202503 | Revise") << form;
        user.press("OK");
        user.key("Escape");
        EXPECT_EQ(user.procedure(), "BrwMCP") << form;
    }
    EXPECT_EQ(books(), before);
}

// As far as the closing date, and no further, save the year's closing period.
TEST_P(ClosedPeriod, NoWorkIsTakenPastTheClosingDate)
{
    const std::string refusal = "Revise parametros de Contabilizacion ";
    openPeriod(user, 4);
    user.row("?BROWSE:1", 1);
    setClosingDate("2025-03-31");
    const Texts before = books();
    user.press("?Insert");
    EXPECT_EQ(user.answer(), refusal) << "a line in a journal opened before the date moved back";
    user.press("?Insert:2");
    EXPECT_EQ(user.answer(), refusal) << "a header";
    EXPECT_EQ(books(), before);

    choosePeriod(user, 4);
    EXPECT_THAT(usable(), ElementsAre("?Change:2"));
    user.press("?Change:2");
    EXPECT_EQ(user.messageBox().caption, " Verifique Fecha Cierre");
    user.press("OK");
    choosePeriod(user, 3);
    EXPECT_THAT(usable(), Contains("?Insert:2"));

    // The sample's 31.12.2025: next January waits until the date moves on; the closing period does not.
    setClosingDate("2025-12-31");
    choosePeriod(user, 14);
    ASSERT_EQ(user.text("?LOC:ANO") + user.text("?LOC:MES"), "202601");
    EXPECT_THAT(usable(), IsEmpty());
    setParameter("MCH:Editar_MES13", "1");
    openPeriod(user, 13);
    EXPECT_THAT(usable(), Contains("?Insert:2"));
    EXPECT_EQ(books(), before);
}

TEST_P(ClosedPeriod, TheUnbalancedBrowseTakesNoLineThereAndMonth13OnlyAsTheJournalAllows)
{
    close("03");
    const Texts before = books();
    openPeriod(user, 3, "BrwMCPdesc");
    ASSERT_THAT(user.column("?BROWSE:1", "Comprobante"), ElementsAre("NC"));
    user.press("?Insert");
    EXPECT_EQ(user.answer(), "Periodo Cerrado 202503");
    EXPECT_NE(user.procedure(), "FrmMCH");
    EXPECT_EQ(books(), before);
    user.key("Escape");

    for (const char* lock : {"0", "1"}) {
        setParameter("MCH:Editar_MES13", lock);
        openPeriod(user, 13, "BrwMCPdesc");
        for (const char* button : {"?Insert", "?Change", "?Delete", "?Change:2"})
            EXPECT_EQ(user.visible(button), std::string(lock) == "1")
                << button << " with the lock at " << lock;
        user.key("Escape");
    }
}

TEST_P(ClosedPeriod, TheReducedFormOffersNoVoucherOfAClosedPeriodNorOnePastTheClosingDate)
{
    setClosingDate("2025-10-31");
    user.run("FrmMCH_Copy");
    const Texts months = user.column("?BROWSE:1", "Mes");
    EXPECT_THAT(months, Not(IsEmpty()));
    EXPECT_THAT(months, Each(AllOf(Gt("01"), Le("10")))) << "January is closed in the sample";
    user.key("Escape");

    // A voucher handed to the form by another road.
    const Texts before = books();
    db.execute("UPDATE CPC SET CERRADO = 1");
    user.start(
        [](Context& context) {
            auto& MCP = context.file<MCPRecord>();
            MCP.select("WHERE COMPANIA = '01' AND MES = '03'", {});
            MCP.nextRow();
            return FrmMCH_Copy(context);
        },
        Request::insert);
    EXPECT_EQ(user.answer(), "Periodo Cerrado 202503");
    EXPECT_EQ(user.response(), Response::cancelled);
    EXPECT_EQ(books(), before);
}

// Today's day when the period holds it, else its last day; the closing period's single day.
TEST_P(ClosedPeriod, ANewVoucherIsDatedInsideItsPeriod)
{
    user.clock.moment.date = Date(2025, 5, 30);
    setParameter("MCH:Editar_MES13", "1");
    for (const auto& [month, date] :
        std::vector<std::pair<int, std::string>>{{3, "30.03.2025"}, {2, "28.02.2025"}, {13, "31.12.2025"}}) {
        openPeriod(user, month);
        enterHeader(user, "AJ");
        EXPECT_EQ(user.message(), "") << month;
        EXPECT_EQ(user.current("?BROWSE:1", "Fecha Contable"), date) << month;
        user.key("Escape");
    }
}

// Moving the closing date back behind lines leaves them uncarried and closed to work, so it is asked first.
TEST_P(ClosedPeriod, TheClosingDateIsMovedBackBehindLinesOnlyWhenTheUserAgrees)
{
    const auto setDate = [this](const std::string& date) {
        user.run("BrwVCT");
        user.press("?Change:2");
        user.type("?VCT:FCIERRE", date);
        user.press("?OK");
    };
    const std::string stored = "SELECT FCIERRE FROM VCT WHERE COMPANIA = '01'";
    setDate("30.06.2025");
    EXPECT_EQ(user.messageBox().caption, "Fecha de Cierre");
    EXPECT_EQ(user.answer("No"),
        "El periodo 2025 13 tiene movimientos y queda después de la Fecha de Cierre 30.06.2025: sus saldos "
        "no se "
        "trasladarán ni se podrá registrar en él.\n¿Guarda esta fecha?");
    EXPECT_EQ(user.focus(), "?VCT:FCIERRE");
    EXPECT_THAT(rows(stored), ElementsAre("20251231"));
    user.press("?OK");
    user.press("Yes");
    EXPECT_THAT(rows(stored), ElementsAre("20250630"));
    user.key("Escape");

    // Kept as it was, or moved on past every line: nothing to ask, and a date moved on says what it opened.
    setDate("30.06.2025");
    EXPECT_EQ(user.message(), "");
    EXPECT_NE(user.procedure(), "FrmVCT");
    user.key("Escape");
    setDate("31.12.2025");
    EXPECT_EQ(user.answer(),
        "Los saldos iniciales de 2025 07 a 2025 12 se abrieron con los saldos finales del mes anterior.");
    EXPECT_NE(user.procedure(), "FrmVCT");
    user.key("Escape");
    EXPECT_THAT(rows(stored), ElementsAre("20251231"));
}

} // namespace
} // namespace vorn
