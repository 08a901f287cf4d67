// What holds for all the inquiries alike.
#include "small_books.h"

namespace vorn {
namespace {

using namespace testing;

class EveryInquiry : public SmallBooks {};
VORN_ON_BOTH_ENGINES(EveryInquiry);

TEST_P(EveryInquiry, TakesAnyTextInItsSearchFields)
{
    const struct {
        const char* procedure;
        Texts locators;
        const char* searched = nullptr; // with ?Button4, and then there is nothing to find
    } cases[] = {
        {"SlcCUESAC", {"?CUE:CUENTA", "?CUE:NEMONICO", "?CUE:NOMCUENTA"}},
        {"SlcMCP", {"?MCH:CUENTA", "?MCH:NROASIENTO", "?MCP:COMPROBANTE", "?MCP:LOTE"}, "?LOC:DOCUMENTO"},
        {"SlcMCPreferencia", {"?LOC:REFERENCIA"}, "?LOC:DOCUMENTO"},
        {"SlcMCPRec", {"?GLO:ANO"}, "?LOC:DOCUMENTO"},
        {"SlcMCPClaCOPIA", {"?MCP:LOTE"}, "?LOC:DATO"},
        {"SlcFCT", {"?FCT:IDTERCERO"}, "?LOC:FACTURA"},
    };
    for (const auto& [procedure, locators, searched] : cases) {
        open(procedure);
        // Only the windows with this button need a period picked before they can list anything by
        // it.
        if (user.has("?CallLookup"))
            pickMonth("03");
        // A quote would end an SQL literal, % and _ are wildcards of LIKE, ? marks a parameter, ñ
        // and ú take two bytes in UTF-8, and 70 characters are more than twice the 30 that fill an
        // account's column.
        for (const std::string& text :
            Texts{"' OR ''='", "%%", "__", "?{}\\", "ñandú", std::string(70, 'x')}) {
            SCOPED_TRACE(fmt::format("{}: {}", procedure, text));
            for (const std::string& locator : locators)
                user.type(locator, text);
            if (searched) {
                user.type(searched, text);
                // Read as a pattern, %% would match every row, so an empty list shows that it was
                // taken literally. V3's document has one % and one _, but neither of them doubled.
                user.press("?Button4");
                EXPECT_THAT(user.rows("?BROWSE:1"), IsEmpty());
            }
            ASSERT_EQ(user.message(), "");
        }
    }
}

TEST_P(EveryInquiry, ObeysTheSecurityRulesOfItsControls)
{
    add("USR", "USUARIO,GRUPO", {{"ANA", "CONT"}});
    const struct {
        const char* procedure;
        // The rules are stored under this name, not the one that runs the procedure: SelectCUE has
        // no prefix, and the prefix of SlcFCT starts with a small v.
        const char* identity;
        const char* control;
        bool hidden = true;
    } cases[] = {
        {"SlcMCH", "Vorn1:SlcMCH", "?CUE:NEMONICO"},
        {"SlcMCPTercero", "Vorn1:SlcMCPTercero", "?CALLLOOKUP:2"},
        {"SlcMCP", "Vorn1:SlcMCP", "?MCP:FECHACTABLE", false},
        {"SlcMCPCla", "Vorn1:SlcMCPCla", "?LOC:MES"},
        {"SelectCUE", "SelectCUE", "?HELP"},
        {"SlcFCT", "vorn1:SlcFCT", "?BUTTON5"},
    };
    for (const auto& [procedure, identity, control, hidden] : cases) {
        // The rights go to the group CONT, which ANA gets through her USR row. Both rows are in
        // before she logs in, so it does not matter whether they are read then or when the
        // procedure opens. Each round has its own identity, so rows left by earlier rounds do not
        // touch it.
        add("PERMISO", "GRUPO,PROCEDIMIENTO,A_VERONLY", {{"CONT", identity, 1}});
        add("SCC", "PROCEDIMIENTO,CONTROL,GRUPO,SCCNOEJEC,SCCVER", {{identity, control, "CONT", "1", ""}});
        user.logIn("ANA");
        user.run(procedure);
        EXPECT_EQ(user.visible(control), !hidden) << procedure;
    }
}

TEST_P(EveryInquiry, SelectsOnlyWhenOpenedForThat)
{
    const struct {
        const char* procedure;
        const char* button;
        bool staysInSight;
    } cases[] = {
        {"SlcCUESaldos", "?Select:2", false},
        {"SlcMCPR", "?Select:2", false},
        {"SelectCUE", "?Select:2", false},
        {"SelectMCP", "?Select:2", false},
        {"SlcMCPRec", "?Select", true},
        {"SlcFCT", "?Select", true},
    };
    for (const auto& [procedure, button, staysInSight] : cases) {
        SCOPED_TRACE(procedure);
        user.set("GLO:ANO", "2025");
        user.set("GLO:MES", "03");
        user.run(procedure);
        EXPECT_EQ(user.visible(button), staysInSight);
        // In a window opened for choosing, this would be a choice and end it as completed. Here
        // the window must survive it, so that ?Close is what ends it and the response is
        // cancelled, even where the button stays in sight.
        user.doubleClick("?BROWSE:1", 1);
        user.press("?Close");
        EXPECT_EQ(user.response(), Response::cancelled);
    }
}

} // namespace
} // namespace vorn
