// A rebuild over lines past the closing date says that it could not carry them, instead of that it is done.
#include "reprocessing/rebuild_desk.h"

namespace vorn {
namespace {

using namespace testing;

class PastTheClosingDate : public Rebuild {};
VORN_ON_BOTH_ENGINES(PastTheClosingDate);

TEST_P(PastTheClosingDate, TheRebuildNamesThePeriodsWithLinesThatItCannotCarry)
{
    const std::string told =
        "Sus saldos no se trasladan a los meses siguientes mientras la Fecha de Cierre no "
        "llegue a ellos; revise los parámetros contables.";
    addAccount("8");
    // Written before the journal refused them. Next January is as far as the year-end carry reaches.
    addVoucher("2026", "01", "8", "DB", 100);
    addVoucher("2026", "03", "8", "DB", 5);
    for (const char* window : {"WinRecSAC", "WinRecSACCOPY"}) {
        user.run(window);
        choosePeriod(14);
        if (std::string(window) == "WinRecSAC")
            user.choose("?LOC:PROCESO", "Reconstruir Saldos");
        user.press("?Button4");
        EXPECT_EQ(user.answer(),
            "Periodos con movimientos posteriores a la Fecha de Cierre 31.12.2025: 2026 03.\n" + told)
            << window;
    }

    db.execute("UPDATE VCT SET FCIERRE = '20250630' WHERE COMPANIA = '01'");
    addVoucher("2025", "09", "8", "CR", 105);
    open("Reconstruir Saldos");
    user.press("?Button4");
    EXPECT_EQ(user.answer(),
        "Periodos con movimientos posteriores a la Fecha de Cierre 30.06.2025: 2025 09, 2025 13, 2026 01, "
        "2026 03.\n" +
            told);

    db.execute("UPDATE VCT SET FCIERRE = '20261231' WHERE COMPANIA = '01'");
    rebuildAll(rollUp, "Ambos");
    EXPECT_THAT(audit(db), IsEmpty());
}

} // namespace
} // namespace vorn
