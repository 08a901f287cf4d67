/*
 * Drives the voucher header form as a user would and holds the screen against the rows of MCP and
 * MCH. A test opens a period, reaches the form from a browse and saves or leaves it, then reads
 * the header and its lines by SQL, since a change of type or date has to reach both tables. The
 * view test starts the forms directly instead, with records fetched by key. Cases in one loop
 * share the database, so a later case starts from what the earlier one left.
 */
#include "dictionary/context.h"
#include "journal/journal_desk.h"
#include "journal/procedures.h"

namespace vorn {
namespace {

using namespace testing;

class HeaderForm : public JournalDesk {
protected:
    // Ordered by key, so that two snapshots compare equal exactly when no header was added,
    // removed, retyped or renumbered.
    Texts headers() { return rows("SELECT MCPCNS, COMPROBANTE, DOCUMENTO FROM MCP ORDER BY MCPCNS"); }
    // Of its header, then of its lines.
    Texts voucher(const std::string& MCPCNS)
    {
        // UNION ALL keeps the header's row even when the lines repeat it, and DISTINCT folds lines
        // that agree into one. A consistent voucher therefore gives two equal rows, such as
        // "CE|000005" twice; a line left behind under an old number would add a third.
        return rows("SELECT COMPROBANTE, DOCUMENTO FROM MCP WHERE MCPCNS = '" + MCPCNS +
            "' UNION ALL SELECT DISTINCT COMPROBANTE, DOCUMENTO FROM MCH WHERE MCPCNS = '" + MCPCNS + "'");
    }
};
VORN_ON_BOTH_ENGINES(HeaderForm);

TEST_P(HeaderForm, ABlankVoucherTypeIsRefusedInANewAndInAChangedHeader)
{
    const Texts before = headers();
    openPeriod(user, 3);
    user.press("?Insert:2");
    user.press("?OK");
    EXPECT_EQ(user.answer(), "Falta un dato obligatorio.\n\nComprobante");
    EXPECT_EQ(user.focus(), "?MCP:COMPROBANTE");
    user.key("Escape");

    // The form is closed by now, so this types into the browse's own field of the same name, which
    // moves to the first CE voucher.
    user.type("?MCP:COMPROBANTE", "CE");
    ASSERT_EQ(user.current("?BROWSE:1", "Documento"), "000005");
    user.key("Enter");
    user.type("?MCP:COMPROBANTE", "");
    EXPECT_EQ(user.procedure(), "SLCCBT");
    user.key("Escape");
    EXPECT_EQ(user.focus(), "?MCP:COMPROBANTE");
    // Enter on the blank type must open something for Escape to close. Otherwise Escape would
    // close the form itself, and the next one would leave the browse.
    user.keys("{Enter}{Escape}");
    EXPECT_EQ(user.focus(), "?MCP:COMPROBANTE");
    user.key("Escape");
    EXPECT_EQ(user.procedure(), "BrwMCP");
    EXPECT_EQ(headers(), before);
    EXPECT_THAT(voucher("0101202503033378000"), ElementsAre("CE|000005", "CE|000005"));
}

TEST_P(HeaderForm, ATypeInSmallLettersIsFoundInTheList)
{
    openPeriod(user, 3);
    user.press("?Insert:2");
    user.type("?MCP:COMPROBANTE", "ce");
    ASSERT_EQ(user.procedure(), "SLCCBT");
    EXPECT_EQ(user.current("?BROWSE:1", "Comprobante"), "CE");
    user.key("Enter");
    EXPECT_EQ(user.text("?MCP:COMPROBANTE"), "CE");
    // A type that is not in the list stays as it was typed when the list is left, whereas a choice
    // from it writes the listed spelling.
    user.type("?MCP:COMPROBANTE", "zz");
    user.key("Escape");
    EXPECT_EQ(user.text("?MCP:COMPROBANTE"), "zz");
    user.key("Escape");
}

// It saves nothing, so it takes no typing, and its OK checks nothing.
TEST_P(HeaderForm, AViewTakesNoTypingAndOkClosesIt)
{
    const struct {
        std::function<Response(Context&)> form;
        const char* entry;
    } cases[] = {
        // A date outside the period that it is opened with is no reason to keep it open.
        {[](Context& context) { return FrmMCP(context, "2025", "04"); }, "?MCP:COMPROBANTE"},
        {[](Context& context) { return FrmMCH(context, MCHRecord()); }, "?MCH:CUENTA"},
    };
    for (const auto& [form, entry] : cases) {
        user.start(
            [&form](Context& context) {
                auto& MCP = context.file<MCPRecord>();
                auto& MCH = context.file<MCHRecord>();
                // No browse has placed the records here, so they are fetched by key. The header
                // comes first because its MCPCNS is the key for the line.
                MCP.fetchByKey(MCP.MCPLLAVE, {"01", "0101202503033378000"});
                MCH.fetchByKey(MCH.MCHLLAVE, {"01", MCP.MCPCNS});
                return form(context);
            },
            Request::view);
        ASSERT_EQ(user.action(), "View Record");
        EXPECT_THROW(user.type(entry, "ZZ"), DriveError);
        EXPECT_FALSE(user.enabled(entry));
        user.press("?OK");
        EXPECT_EQ(user.message(), "");
        EXPECT_EQ(user.response(), Response::cancelled) << entry;
    }
}

// Both browses give a voucher whose type changes a number of its new type, and its lines follow.
TEST_P(HeaderForm, ATypeChangedInEitherBrowseTakesANewNumber)
{
    const std::string energy = "0101202503203432000"; // NC 000002, listed while its totals disagree
    db.execute("UPDATE MCP SET TOTALCREDITO = 0 WHERE MCPCNS = ?", {energy});
    const struct {
        std::string browse;
        std::string MCPCNS;
        std::string from;
        // The order of the cases matters: both vouchers become CE in the same year, so the first
        // takes 000008 and the second 000009.
        std::string number;
    } cases[] = {
        {"BrwMCPdesc", energy, "000002", "000008"}, {"BrwMCP", "0101202503173414000", "000001", "000009"}};
    for (const auto& [browse, MCPCNS, from, number] : cases) {
        openPeriod(user, 3, browse);
        user.type("?LOC:DOCUMENTO", from);
        if (browse == "BrwMCPdesc")
            user.press("?Button10");
        ASSERT_EQ(user.current("?BROWSE:1", "Documento"), from) << browse;
        user.press("?Change:2");
        user.type("?MCP:COMPROBANTE", "CE");
        user.press("?OK");
        EXPECT_EQ(user.procedure(), browse);
        EXPECT_THAT(voucher(MCPCNS), ElementsAre("CE|" + number, "CE|" + number)) << browse;
        // The old number must also count one: another CE voucher already holds it, and a voucher
        // that kept its number on changing type would make the count two.
        for (const std::string& document : {from, number}) {
            EXPECT_THAT(rows("SELECT COUNT(*) FROM MCP WHERE COMPANIA = '01' AND COMPROBANTE = 'CE' AND ANO "
                             "= '2025' AND "
                             "DOCUMENTO = '" +
                            document + "'"),
                ElementsAre("1"))
                << browse << " " << document;
        }
        user.key("Escape");
    }
    db.execute("UPDATE MCP SET TOTALCREDITO = TOTALDEBITO WHERE MCPCNS = ?", {energy});
}

// The lines of a voucher are dated as it is, whether its type changes too or not.
TEST_P(HeaderForm, ANewDateReachesTheLines)
{
    const std::string shelves = "0101202503193426000"; // AJ 000003, on the 19th
    const struct {
        const char* type;
        const char* date;
        const char* digits;
    } cases[] = {{"AJ", "15.03.2025", "20250315|15"}, {"CE", "07.03.2025", "20250307|07"}};
    // The first case keeps type AJ and so number 000003, by which the second finds the voucher
    // again. The case that changes the type has to come last.
    for (const auto& [type, date, digits] : cases) {
        SCOPED_TRACE(type);
        openPeriod(user, 3);
        user.type("?LOC:DOCUMENTO", "000003");
        ASSERT_EQ(user.current("?BROWSE:1", "Comprobante"), "AJ");
        user.press("?Change:2");
        user.type("?MCP:COMPROBANTE", type);
        user.type("?MCP:FECHACTABLE", date);
        user.press("?OK");
        EXPECT_EQ(user.procedure(), "BrwMCP");
        // Without DISTINCT there is one row for the header and one for each of the two lines, so a
        // single line left on the old date fails.
        EXPECT_THAT(rows("SELECT FECHACTABLE, DIA FROM MCP WHERE MCPCNS = '" + shelves +
                        "' UNION ALL SELECT FECHACTABLE, DIA FROM MCH WHERE MCPCNS = '" + shelves + "'"),
            ElementsAre(digits, digits, digits));
        user.key("Escape");
    }
}

} // namespace
} // namespace vorn
