/*
 * Works the ledger's settings as a user would: closing and opening periods, keeping the single row
 * of parameters, and choosing from the list of voucher numbers. Each story runs a browse, acts on
 * its current row and compares the outcome with the tables. Messages are checked as well, since a
 * refusal must leave the data as it was.
 */
#include "journal/journal_desk.h"

namespace vorn {
namespace {

using namespace testing;

class LedgerSettings : public JournalDesk {};
VORN_ON_BOTH_ENGINES(LedgerSettings);

TEST_P(LedgerSettings, APeriodIsClosedAndOpenedInTheUsersCompanyAlone)
{
    // Names no company, so that a period closed by mistake in another one would turn up in the
    // result too.
    const std::string closed = "SELECT COMPANIA, MES FROM CPC WHERE CERRADO = 1";
    user.run("SlcCPCg");
    EXPECT_THAT(user.column("?BROWSE:1", "Mes"), AllOf(SizeIs(24), Not(Contains("13"))));
    user.press("?Abrir");
    user.key("Down");
    user.press("?Cerrar");
    EXPECT_EQ(user.current("?BROWSE:1", "Cerrado"), "1");
    EXPECT_THAT(rows(closed), ElementsAre("01|02"));

    // Typing the start of a month's name moves the list to it.
    user.type("?CPC:NOMPERIODO", "oct");
    EXPECT_EQ(user.current("?BROWSE:1", "Mes"), "10");
}

// The database's reason comes with the period that it would not change.
TEST_P(LedgerSettings, APeriodThatTheDatabaseWillNotOpenOrCloseIsNamedWithTheReason)
{
    // Only the update of CPC fails; the list and the comparison of states can still read the
    // table.
    user.watch = [](std::string_view statement) {
        if (statement.starts_with("UPDATE CPC"))
            throw SqlError(SqlError::Kind::other, "10", "disco lleno", std::string(statement));
    };
    const std::string states = "SELECT ANO, MES, CERRADO FROM CPC ORDER BY 1, 2";
    const Texts before = rows(states);
    user.run("SlcCPCg");
    user.press("?Abrir");
    EXPECT_EQ(user.answer(), "No se pudo abrir el periodo 2025 01.\n\ndisco lleno");
    user.key("Down");
    user.press("?Cerrar");
    EXPECT_EQ(user.answer(), "No se pudo cerrar el periodo 2025 02.\n\ndisco lleno");
    EXPECT_EQ(user.current("?BROWSE:1", "Mes"), "02");
    EXPECT_EQ(rows(states), before);
}

TEST_P(LedgerSettings, TheParametersAreInsertedOnceChangedAndNeverDeleted)
{
    db.execute("DELETE FROM VCT");
    user.run("BrwVCT");
    user.key("Insert");
    user.type("?VCT:FCIERRE", "31.02.2025");
    EXPECT_THAT(user.answer(), HasSubstr("no es válido"));
    user.type("?VCT:FCIERRE", "30.12.2025");
    // Back to the date, where F4 opens a calendar on the 30th. Right moves one day on, and Enter
    // takes the 31st that is stored.
    user.key("Up");
    user.key("F4");
    user.key("Right");
    user.key("Enter");
    // The two types are treated differently: ZZ is stored as typed, while CH followed by Enter
    // becomes CI.
    user.type("?VCT:CBTEPRECIERRE", "ZZ");
    user.type("?VCT:CBTECIERRE", "CH");
    user.key("Enter");
    user.press("?OK");
    EXPECT_THAT(rows("SELECT COMPANIA, FCIERRE, CBTEPRECIERRE, CBTECIERRE FROM VCT"),
        ElementsAre("01|20251231|ZZ|CI"));

    user.key("Insert");
    user.press("?OK");
    EXPECT_THAT(user.answer(), HasSubstr("Ya existe"));
    user.key("Escape");
    user.key("Delete");
    EXPECT_THAT(user.answer(), HasSubstr("no se puede borrar"));
    user.key("Enter");
    user.type("?VCT:CUENTADB", "1105");
    user.key("Enter");
    EXPECT_THAT(user.column("?BROWSE:1", "Cuenta de Perdida"), ElementsAre("1105"));
}

TEST_P(LedgerSettings, TheNumbersListedAreThoseOfTheTypeAndItsNumberingPeriod)
{
    const struct {
        const char* type;
        const char* year;
        const char* month;
        const char* periods; // of CBTN, as a pattern
    } cases[] = {{"CE", "2025", "03", "2025"}, {"NC", "2025", "03", "202503"}, {"NC", "", "", "%"}};
    // CE is numbered by the year and NC by the month, so ANO holds 2025 for one and 202503 for the
    // other. With no year and month set, numbers of all periods are listed.
    for (const auto& [type, year, month, periods] : cases) {
        user.set("GLO:COMPROBANTE", type);
        user.set("GLO:ANO", year);
        user.set("GLO:MES", month);
        user.run("SlcCBTN", Request::select);
        const Texts all =
            rows(std::string("SELECT CONSECUTIVO FROM CBTN WHERE COMPANIA = '01' AND COMPROBANTE = '") +
                type + "' AND ANO LIKE '" + periods + "' ORDER BY ANO, 1");
        EXPECT_EQ(user.column("?BROWSE:1", "Consecutivo"), all);
        user.type("?LOC:CONSECUTIVO", "999");
        EXPECT_THAT(user.rows("?BROWSE:1"), IsEmpty());
        // Brings the rows back after 999 matched none; otherwise the double click would have no
        // row to choose.
        user.press("?Button5");
        user.doubleClick("?BROWSE:1", 1);
        EXPECT_EQ(user.response(), Response::completed);
    }
}

} // namespace
} // namespace vorn
