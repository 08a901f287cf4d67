// Rights and security rules as the user meets them, on the ledger's settings windows.
#include "dictionary/context.h"
#include "journal/procedures.h"
#include "support/user.h"

namespace vorn {
namespace {

using namespace testing;

// The rules below also spell this name in other cases, such as ?vct:CbtePrecierre, and must still
// reach the control.
constexpr auto field = "?VCT:CBTEPRECIERRE";

// ANA, of group CONT, is the user under test. A test changes her rights with grant or the rule
// tables with replace, then opens a window and reads the state of its controls.
class Security : public AtTheDesk {
protected:
    // The wildcard row gives CONT all four rights on every procedure, so tests about control or
    // field rules are not stopped by a missing procedure right.
    Security()
    {
        add("CIA", "COMPANIA", {{"01"}});
        add("VCT", "COMPANIA", {{"01"}});
        add("CPC", "COMPANIA,ANO,MES", {{"01", "2025", "01"}});
        add("USR", "USUARIO,GRUPO", {{"ANA", "CONT"}});
        grant({{"*", 1, 1, 1, 1}});
    }

    // Replaces the rights of ANA's group, and signs her in.
    void grant(std::vector<Row> rights)
    {
        // GRUPO is the last column in the list given to add below, so the group has to be appended
        // last to each row.
        for (Row& right : rights)
            right.push_back("CONT");
        // Old rows go first, so that the group holds exactly the rights passed in; an empty list
        // leaves it with none.
        db.execute("DELETE FROM PERMISO WHERE GRUPO = 'CONT'");
        add("PERMISO", "PROCEDIMIENTO,A_ADI,A_MOD,A_BOR,A_VERONLY,GRUPO", rights);
        user.logIn("ANA");
    }

    // Signs ANA in again, then leaves the table with the given rows alone, so that no rule of an
    // earlier case in a loop carries over to the next.
    void replace(const std::string& table, std::string_view columns, const std::vector<Row>& rows)
    {
        user.logIn("ANA");
        db.execute("DELETE FROM " + table);
        add(table, columns, rows);
    }

    // Visibility is asked first, so a control that is both hidden and disabled counts as hidden.
    std::string stateOf(const std::string& control)
    {
        return !user.visible(control) ? "hidden" : user.enabled(control) ? "usable" : "disabled";
    }

    // The procedure that the key opens, which is closed again.
    std::string openedBy(const std::string& key)
    {
        // BrwVCT must be in front when this is called, as staying on it is what "nothing" means.
        user.key(key);
        // A message of any kind counts as a refusal. The comma runs answer() only to dismiss it,
        // so that the next key reaches the browse.
        if (!user.message().empty())
            return user.answer(), "refusal";
        if (user.procedure() == "BrwVCT")
            return "nothing";
        // The action is read before Escape closes the form that shows it.
        const std::string action = user.action();
        user.key("Escape");
        return action;
    }

    // Call it from the window whose rules are to be edited. ASSERT_EQ needs a function that
    // returns void, and its failure leaves only this helper, not the calling test.
    void openEditor()
    {
        user.key("Alt+F12");
        user.press("Yes");
        ASSERT_EQ(user.procedure(), "WEX045");
    }
};
VORN_ON_BOTH_ENGINES(Security);

// A row for the procedure or the wildcard is enough to open it, even with all flags 0; no row, a
// row for another procedure or an unknown user is not.
TEST_P(Security, AProcedureOpensOnlyForAGroupWithARowForIt)
{
    // The last name has to be compared as plain text: pasted between quotes it would turn the
    // condition into '' OR ''='', which holds for every user.
    const struct {
        const char* name;
        std::vector<Row> rights;
        bool opens;
    } cases[] = {
        {"ANA", {}, false},
        {"ANA", {{"Vorn1:BrwVCT", 1, 1, 1, 1}}, false},
        {"ANA", {{"VORN1:slccpcg", 0, 0, 0, 0}}, true},
        {"ANA", {{"*", 0, 0, 0, 1}}, true},
        {"NADIE", {{"*", 1, 1, 1, 1}}, false},
        {"' OR ''='", {{"*", 1, 1, 1, 1}}, false},
    };
    add("PERMISO", "GRUPO,PROCEDIMIENTO", {{"", "*"}}); // not for those who have no group for being unknown
    for (const auto& [name, rights, opens] : cases) {
        SCOPED_TRACE(name + PrintToString(rights.size()));
        grant(rights);
        user.logIn(name);
        user.start(SlcCPCg);
        EXPECT_EQ(user.procedure(), opens ? "SlcCPCg" : "");
        EXPECT_EQ(user.message(), "");
        // A response exists once the procedure has ended, so an open window has none and a refused
        // one has.
        EXPECT_EQ(user.response().has_value(), !opens);
        // This holds in both outcomes, since an empty optional is unequal to any value; a refusal
        // must end with something other than completed.
        EXPECT_NE(user.response(), Response::completed);
    }
}

// Buttons and keys must agree. Any non-zero flag grants, as the 7 shows; view-only alone hides all
// three buttons, while four zeros leave them usable but open the record just for viewing.
TEST_P(Security, ABrowseOffersOnlyTheUpdatesForWhichTheRightIsHeld)
{
    const struct {
        Row rights;
        Texts buttons; // insert, change, delete
        Texts opened;  // by their keys
    } cases[] = {
        {{"Vorn1:BrwVCT", 1, 1, 1, 0}, {"usable", "usable", "usable"},
            {"Inserta Parámetros", "Cambia Parámetros", "refusal"}},
        {{"Vorn1:BrwVCT", 1, 1, 0, 0}, {"usable", "usable", "hidden"},
            {"Inserta Parámetros", "Cambia Parámetros", "nothing"}},
        {{"Vorn1:BrwVCT", 0, 7, 0, 0}, {"hidden", "usable", "hidden"},
            {"nothing", "Cambia Parámetros", "nothing"}},
        {{"Vorn1:BrwVCT", 0, 0, 0, 1}, {"hidden", "hidden", "hidden"}, {"nothing", "nothing", "nothing"}},
        {{"Vorn1:BrwVCT", 0, 0, 0, 0}, {"usable", "usable", "usable"},
            {"View Record", "View Record", "View Record"}},
    };
    for (const auto& [rights, buttons, opened] : cases) {
        SCOPED_TRACE(PrintToString(opened));
        // The wildcard row grants everything beside the specific one, so the cases also prove that
        // the procedure's own row prevails.
        grant({rights, {"*", 1, 1, 1, 1}});
        user.run("BrwVCT");
        EXPECT_EQ((Texts{stateOf("?Insert:2"), stateOf("?Change:2"), stateOf("?Delete:2")}), buttons);
        // Enter and Delete act on the current row, so one is chosen before the keys are tried.
        user.row("?BROWSE:1", 1);
        // Elements of a braced list are evaluated from left to right, so the keys are pressed in
        // the order of the expected texts.
        EXPECT_EQ((Texts{openedBy("Insert"), openedBy("Enter"), openedBy("Delete")}), opened);
        user.rightClick("?BROWSE:1", 1);
        // The popup follows the delete right alone: the second case may insert and change but gets
        // no popup.
        EXPECT_EQ(user.has("?POPUP"), buttons[2] == "usable");
    }
}

TEST_P(Security, AControlRuleHidesOrDisablesForItsGroup)
{
    // With SCCNOEJEC 1 the rule holds for every request shown, disabling on D in either case and
    // hiding otherwise. With 2 it only disables, only on change and only if SCCVER is filled; 3
    // has no effect.
    const struct {
        const char* GRUPO;
        const char* SCCNOEJEC;
        const char* SCCVER;
        Request request;
        const char* state;
    } cases[] = {
        {"CONT", "1", "D", Request::insert, "disabled"},
        {"CONT", "1", "d", Request::change, "disabled"},
        {"CONT", "1", "", Request::change, "hidden"},
        {"CONT", "1", "X", Request::change, "hidden"},
        {"CONT", "2", "X", Request::change, "disabled"},
        {"CONT", "2", "X", Request::insert, "usable"},
        {"CONT", "2", "", Request::change, "usable"},
        {"CONT", "3", "D", Request::change, "usable"},
        {"OTRO", "1", "", Request::change, "usable"},
    };
    for (const auto& [GRUPO, SCCNOEJEC, SCCVER, request, state] : cases) {
        replace("SCC", "PROCEDIMIENTO,CONTROL,GRUPO,SCCNOEJEC,SCCVER",
            {{"vorn1:frmvct", "?vct:CbtePrecierre", GRUPO, SCCNOEJEC, SCCVER}});
        user.run("FrmVCT", request);
        EXPECT_EQ(stateOf(field), state) << GRUPO << ' ' << SCCNOEJEC << SCCVER;
    }
}

TEST_P(Security, KeysObeyTheRuleOfTheirButtonForTheLifeOfTheWindow)
{
    // One rule hides, the other two disable, so the keys are tried against both kinds.
    add("SCC", "PROCEDIMIENTO,CONTROL,GRUPO,SCCNOEJEC,SCCVER",
        {{"Vorn1:BrwVCT", "?Insert:2", "CONT", "1", ""}, {"Vorn1:BrwVCT", "?Change:2", "CONT", "1", "D"},
            {"Vorn1:SlcCPCg", "?Cerrar", "CONT", "1", "D"}});
    user.run("BrwVCT");
    user.doubleClick("?BROWSE:1", 1);
    EXPECT_EQ(user.procedure(), "BrwVCT");
    // Each entry has two keys, the plain one and its Alt letter, and neither may get round the
    // state of the button.
    EXPECT_THAT((Texts{openedBy("Insert"), openedBy("Alt+I"), openedBy("Enter"), openedBy("Alt+M")}),
        Each("nothing"));

    user.run("SlcCPCg");
    // The state is read only after another button was used, so the rule has to outlast the opening
    // of the window.
    user.press("?Abrir");
    EXPECT_EQ(stateOf("?Cerrar"), "disabled");
}

// Hidden beats all the others, disabled beats required, and optional beats required. A "0" counts
// as unset, like an empty flag.
TEST_P(Security, OfAFieldsRulesTheFirstThatHoldsWins)
{
    const struct {
        Row flags; // disabled, optional, required, hidden, disabled on change
        Request request;
        const char* state;
        bool required;
    } cases[] = {
        {{"1", "1", "1", "1", "1"}, Request::change, "hidden", false},
        {{"1", "", "1", "", ""}, Request::change, "disabled", false},
        {{"", "1", "1", "", ""}, Request::change, "usable", false},
        {{"0", "0", "1", "0", "0"}, Request::change, "usable", true},
        {{"", "", "", "", "1"}, Request::change, "disabled", false},
        {{"", "", "1", "", "1"}, Request::insert, "usable", true},
    };
    // Field rules without a group hold only while SFLCAMPOS is set for the table.
    add("SFL", "TABLA,SFLCAMPOS", {{"VCT", "1"}});
    // The case is copied, not referenced, because its flags are extended below.
    for (auto [flags, request, state, required] : cases) {
        SCOPED_TRACE(state + PrintToString(required));
        // Table and control go to the end, where the column list of the insert expects them.
        flags.insert(flags.end(), {"VCT", field});
        replace(
            "SFC", "SFCDESHABILITA,SFCOPCIONAL,SFCREQUERIDO,SFCOCULTA,SFCNOCAMBIA,TABLA,CONTROL", {flags});
        user.run("FrmVCT", request);
        EXPECT_EQ(stateOf(field), state);
        // The field is empty, as the fixture fills only COMPANIA, so saving complains exactly when
        // the field is required.
        user.press("?OK");
        EXPECT_EQ(user.message().starts_with("Falta un dato"), required);
    }
}

TEST_P(Security, TheTablesFlagsSayWhoseFieldRulesHoldAndWhetherTheFormOpens)
{
    // The two rows ask for different states, so the state seen tells whose row was used: disabled
    // for the row without a group, hidden for CONT's.
    add("SFC", "TABLA,CONTROL,GRUPO,SFCDESHABILITA,SFCOCULTA",
        {{"VCT", field, "", "1", ""}, {"VCT", field, "CONT", "", "1"}});
    // SFLGRUPO without SFLCAMPOS has no effect. With both, CONT's row decides; SFLNOEJEC keeps the
    // form from opening at all.
    const std::pair<Row, std::string> cases[] = {
        {{"VCT", "0", "1", "0"}, "usable"},
        {{"VCT", "1", "0", "0"}, "disabled"},
        {{"VCT", "1", "1", "0"}, "hidden"},
        {{"VCT", "0", "0", "1"}, "refused"},
    };
    for (const auto& [flags, state] : cases) {
        replace("SFL", "TABLA,SFLCAMPOS,SFLGRUPO,SFLNOEJEC", {flags});
        user.run("FrmVCT", Request::change);
        EXPECT_EQ(user.message(), "");
        // A refused form has no control to ask about, so the response is checked first.
        EXPECT_EQ(user.response() ? "refused" : stateOf(field), state);
    }
}

TEST_P(Security, TheEditorNeedsAYesAndItsOwnRight)
{
    // This replaces the wildcard, so ANA may open SlcCPCg but holds no right to the editor.
    grant({{"Vorn1:SlcCPCg", 1, 1, 1, 1}});
    user.run("SlcCPCg");
    // Both answers end alike: Cancel opens nothing, and Yes is refused without a message.
    for (const char* answer : {"Cancel", "Yes"}) {
        user.key("Alt+F12");
        EXPECT_THAT(user.messageBox(),
            FieldsAre("Define Seguridad en vorn1\n para el Procedimiento :\n ? Vorn1:SlcCPCg",
                StartsWith("VORN1 VERSION 1"), UnorderedElementsAre("Yes", "Cancel"), "Cancel"));
        user.press(answer);
        EXPECT_EQ(user.procedure(), "SlcCPCg");
        EXPECT_EQ(user.message(), "");
    }
}

TEST_P(Security, TheEditorKeepsControlRulesByGroupFromTheNextOpening)
{
    constexpr auto stored = "SELECT GRUPO, CONTROL, SCCNOEJEC, SCCVER FROM SCC ORDER BY 1, 2";
    // The lower-case procedure name must still be matched when the editor lists the rules of
    // BrwVCT.
    add("SCC", "PROCEDIMIENTO,CONTROL,GRUPO,SCCNOEJEC", {{"vorn1:brwvct", "?Delete:2", "CONT", "1"}});
    user.run("BrwVCT");
    openEditor();
    EXPECT_EQ(user.rows("?CONTROLES"),
        (std::vector<Texts>{{"?INSERT:2", ""}, {"?CHANGE:2", ""}, {"?DELETE:2", "Oculto"}, {"?CLOSE", ""}}));
    user.choose("?LOC:RESTRICCION", "Oculto");
    user.press("?Cancel");
    EXPECT_THAT(rows(stored), ElementsAre("CONT|?Delete:2|1|"));

    // Edits for two groups are gathered before one ?OK: CONT's first control is disabled and its
    // third freed, then the third, still current, is restricted for SIST.
    openEditor();
    user.choose("?LOC:RESTRICCION", "Deshabilitado");
    user.row("?CONTROLES", 3);
    EXPECT_EQ(user.text("?LOC:RESTRICCION"), "Oculto");
    user.choose("?LOC:RESTRICCION", "Ninguna");
    user.choose("?LOC:GRUPO", "SIST");
    EXPECT_THAT(user.column("?CONTROLES", "Restricción"), Each(""));
    user.choose("?LOC:RESTRICCION", "Deshabilitado al cambiar");
    user.press("?OK");
    EXPECT_THAT(rows(stored), ElementsAre("CONT|?INSERT:2|1|D", "SIST|?DELETE:2|2|D"));

    // The open browse keeps the state it was opened with; only the next run shows the new rule.
    EXPECT_EQ(stateOf("?Insert:2"), "usable");
    user.run("BrwVCT");
    EXPECT_EQ(stateOf("?Insert:2"), "disabled");
    // CONT's rule for this button was removed, and the one now stored belongs to SIST, not to
    // ANA's group.
    EXPECT_EQ(stateOf("?Delete:2"), "usable");
}

TEST_P(Security, TheEditorKeepsFieldRulesAndSurvivesAFailedSave)
{
    user.run("FrmVCT", Request::change);
    openEditor();
    user.press("?SFL:SFLCAMPOS");
    user.row("?CAMPOS", 3);
    user.type("?SFC:ETIQUETA", "Tipo previo");
    user.press("?SFC:SFCREQUERIDO");
    // While SFLGRUPO is on, the flags pressed go to the group's row; the second press turns it off
    // again, so the group's rule is stored but not in force.
    user.press("?SFL:SFLGRUPO");
    user.press("?SFC:SFCOCULTA");
    user.press("?SFL:SFLGRUPO");

    // Failing at COMMIT lets every earlier statement of the save succeed, so the empty table below
    // proves that they were rolled back.
    user.watch = [](std::string_view statement) {
        if (statement == "COMMIT")
            throw SqlError(SqlError::Kind::other, "", "disk full", "");
    };
    user.press("?OK");
    EXPECT_THAT(user.answer(), HasSubstr("disk full"));
    EXPECT_THAT(rows("SELECT TABLA FROM SFL"), IsEmpty());
    user.watch = {};
    // The second press saves without anything being entered again, so the editor must have kept
    // its entries through the failure.
    user.press("?OK");
    EXPECT_THAT(rows("SELECT GRUPO, CONTROL, SFCREQUERIDO, SFCOCULTA FROM SFC ORDER BY 1"),
        ElementsAre("|?VCT:CBTEPRECIERRE|1|", "CONT|?VCT:CBTEPRECIERRE||1"));

    // The field is required, not hidden, since SFLGRUPO was left off; the message names it by the
    // label typed above.
    user.run("FrmVCT", Request::change);
    user.press("?OK");
    EXPECT_THAT(user.answer(), HasSubstr("Tipo previo"));
    EXPECT_EQ(user.focus(), field);
}

TEST_P(Security, ARefusedFormIsAllowedAgainFromAnyOtherWindow)
{
    // With this flag FrmVCT does not open, so the editor cannot be reached from it and is called
    // from SlcCPCg instead.
    add("SFL", "TABLA,SFLNOEJEC", {{"VCT", "1"}});
    user.run("SlcCPCg");
    openEditor();
    user.press("?SFL:SFLNOEJEC");
    user.press("?OK");
    user.run("FrmVCT", Request::change);
    EXPECT_EQ(user.procedure(), "FrmVCT");
}

} // namespace
} // namespace vorn
