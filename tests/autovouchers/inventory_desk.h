// Someone who posts the sample company's inventory.
#pragma once

#include "platform/runtime/text.h"
#include "support/auditor.h"
#include "support/files.h"
#include "support/user.h"

namespace vorn {

class AtTheInventoryDesk : public AtTheDesk {
protected:
    AtTheInventoryDesk() { loadSample(); }

    // Picks by position in the list: the row number stands for the month, and a test passes 14 to
    // get a row that the window refuses.
    static void choosePeriod(User& who, int month)
    {
        who.press("?CallLookup:2");
        who.row("?BROWSE:1", month);
        who.press("?SELECT");
    }

    // Leaves the posting window ready for the inventory of that month of 2025, into the same accounting
    // month.
    static void prepare(User& who, int month, const std::string& mode = "Contabilización")
    {
        who.run("WinContInv");
        who.type("?GLO:ANO1", "2025");
        who.type("?GLO:MES1", fmt::format("{:02}", month));
        who.choose("?GLO:TP_CONT", mode);
        choosePeriod(who, month);
    }

    // Only the PDF gets its extension here. The other destinations are given the bare name, and
    // the tests look for informe.kzt or informe001.wmf.
    static void sendReportTo(User& who, const std::string& destination)
    {
        who.choose("?WEX:DESTINO", destination);
        who.type("?WEX:TMPFILE", who.path(destination == "Disco" ? "informe.pdf" : "informe"));
        who.press("?OK");
    }

    // From the destination dialog to the end of the preview. Keeps the run log, if one was shown, and the
    // pages.
    void takeReport()
    {
        sendReportTo(user, "Disco");
        const Texts opened = user.opened();
        log = opened.empty() ? "" : contentsOf(opened.back());
        // Without such a box stopBox keeps the text of an earlier run, while log is emptied when
        // no file was opened.
        if (user.messageBox().buttons == Texts{"Continue", "Quit"})
            stopBox = user.answer("Continue");
        user.press("?PRINT");
        pages = textOfPdf(user.path("informe.pdf"));
    }

    void post(int month, const std::string& mode = "Contabilización")
    {
        prepare(user, month, mode);
        user.press("?OkButton");
        takeReport();
    }

    void setParameter(const std::string& name, const std::string& value)
    {
        add("VSV", "IDVARIABLE,DATO", {{name, value}});
    }

    Texts postedMovements() { return rows("SELECT CNSMVM FROM MVM WHERE MCPCNS <> '' ORDER BY 1"); }
    // Rows with nothing but zeros are left out, so a balance row that a posting made and a removal
    // brought back to zero makes no difference.
    Texts balances()
    {
        return rows("SELECT COMPANIA, SACCNS, SALDOINICIAL, DEBITOS, CREDITOS FROM SAC "
                    "WHERE SALDOINICIAL <> 0 OR DEBITOS <> 0 OR CREDITOS <> 0 ORDER BY 1, 2");
    }
    Texts everything()
    {
        Texts all;
        // The order of the tables counts: a posting test drops entries 3 to 5 (SAC, CBT, CBTN) and
        // replaces entry 0 (MVM) by position. A new table goes at the end, or that test has to
        // change with it.
        for (const char* table : {"MVM", "MCP", "MCH", "SAC", "CBT", "CBTN", "FCT", "FCTI"})
            all.push_back(
                join(rows(fmt::format("SELECT * FROM {} ORDER BY 1, 2, 3, 4, 5, 6, 7", table)), "\n"));
        return all;
    }

    std::string log;
    std::string pages;
    std::string stopBox;
};

} // namespace vorn
