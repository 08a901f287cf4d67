// The automatic vouchers go into no closed period, nor into one past the closing date, and say why first.
#include "autovouchers/inventory_desk.h"
#include "autovouchers/procedures.h"

namespace vorn {
namespace {

using namespace testing;

// Runs three windows against a period that must refuse them, and checks that nothing is written.
// The audit follows the base class's own teardown, so it sees the database as the test left it.
class IntoABarredPeriod : public AtTheInventoryDesk {
protected:
    void TearDown() override
    {
        AtTheInventoryDesk::TearDown();
        EXPECT_THAT(audit(db), IsEmpty());
    }

    // Each into the accounting period of that month of 2025; the press that would write.
    void open(const std::string& window, int month)
    {
        const std::string mm = fmt::format("{:02}", month);
        if (window == "WinContInv") {
            prepare(user, month);
        } else if (window == "WinDistribuir") {
            user.run("WinDistribuir");
            user.press("?CallLookup");
            // The month doubles as the row number in the list of periods: row 3 is March.
            user.row("?BROWSE:1", month);
            user.press("?SELECT");
            for (const auto& [entry, text] : std::vector<std::pair<std::string, std::string>>{
                     {"?LOC:CUENTA", "512010"}, {"?LOC:REFERENCIA", "300"}, {"?LOC:IDTERCERO", "811027654"},
                     {"?LOC:PROCESO", "ARRIENDO"}, {"?LOC:COMPROBANTE", "NC"}})
                user.type(entry, text);
        } else {
            // The sample's adjustment of April, which the run would first remove.
            user.run("WinAJiInv");
            // The run takes two periods, each with its own year and month fields, and both are set
            // to the same month.
            for (const char* field : {"?GLO:ANO1", "?GLO:ANO_I"})
                user.type(field, "2025");
            for (const char* field : {"?GLO:MES1", "?GLO:MES_I"})
                user.type(field, mm);
            user.type("?GLO:NRODOCTO", "000004");
        }
    }

    static std::string submit(const std::string& window)
    {
        return window == "WinDistribuir" ? "?Ok" : "?OkButton";
    }
};
VORN_ON_BOTH_ENGINES(IntoABarredPeriod);

TEST_P(IntoABarredPeriod, EachRunIsRefusedBeforeItStarts)
{
    const struct {
        const char* window;
        int month;
    } runs[] = {{"WinContInv", 3}, {"WinDistribuir", 3}, {"WinAJiInv", 4}};
    for (const auto& [window, month] : runs) {
        const std::string mm = fmt::format("{:02}", month);
        // Each bar is tested alone. A closed period comes with a closing date at the end of the
        // year, so only the flag can refuse it. An open one comes with a closing date on the eve
        // of its month, 28 February 2025 for March, so only the date can.
        for (const bool closed : {true, false}) {
            const std::string why = fmt::format("{} {}", window, closed ? "closed" : "past the closing date");
            db.execute("UPDATE CPC SET CERRADO = ? WHERE ANO = '2025' AND MES = ?", {closed ? 1 : 0, mm});
            db.execute("UPDATE VCT SET FCIERRE = ?",
                {closed ? Date(2025, 12, 31) : Date(2025, month, 1).plusDays(-1)});
            const Texts before = everything();
            open(window, month);
            user.press(submit(window));
            const MessageSight said = user.messageBox();
            EXPECT_EQ(
                said.text, closed ? "Periodo Cerrado 2025" + mm : "Revise parametros de Contabilizacion ")
                << why;
            EXPECT_EQ(said.caption, closed ? "Revise" : " Verifique Fecha Cierre") << why;
            // Without a message there is no OK to press; the expectations above have then already
            // failed, and the loop can go on to the next case.
            if (!said.text.empty())
                user.press("OK");
            EXPECT_EQ(user.procedure(), window) << why;
            EXPECT_EQ(everything(), before) << why;
            user.closeWindow();
        }
    }
}

// A period closed after the window asked is still seen by the run, inside its transaction.
TEST_P(IntoABarredPeriod, TheRunAsksAgainWhenItTakesItsNumber)
{
    db.execute("UPDATE CPC SET CERRADO = 1 WHERE ANO = '2025' AND MES = '03'");
    const Texts before = everything();
    // Starts the report procedure directly, so the check in the window is never made and the
    // refusal must come from the run itself.
    user.start([](Context& context) {
        DTORecord DTO;
        DTO.setValues({"2025", "03", "512010", "NC", "300", "811027654", "ARRIENDO", "G", 0, ""});
        return RptMCHPDR(context, DTO);
    });
    user.choose("?WEX:DESTINO", "Archivo");
    user.type("?WEX:TMPFILE", user.path("informe"));
    user.press("?OK");
    Texts logs;
    for (const std::string& file : user.opened())
        logs.push_back(contentsOf(file));
    // At this stage the refusal is told in the log that the run opens, not in a message box.
    EXPECT_THAT(logs, Contains(HasSubstr("Periodo Cerrado 202503")));
    EXPECT_EQ(everything(), before);
}

} // namespace
} // namespace vorn
