/*
 * Tests windows, messages and menus through a simulated user, with layouts made up by each test.
 * The fixture's record holds the values that the controls edit, so a test can read them after the
 * window has closed. Starting a procedure returns while its window waits for input; the calls that
 * follow act on whatever is on top, and response is asked once the procedure has ended. Several
 * procedures can be open at once, which the last tests use to check that ending or failing in one
 * has the right effect on the others.
 */
#include "dictionary/context.h"
#include "platform/classes/window_manager.h"
#include "support/user.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The prefix LOC and the field's name make up the name of the control, such as ?LOC:SIDE.
struct Typed : Record {
    VORN_RECORD(Typed, "LOC");
    VORN_TEXT(CODE, 8);
    VORN_TEXT(NAME, 30);
    VORN_TEXT(NOTE, 30);
    VORN_REAL(AMOUNT);
    VORN_DATE(DAY);
    VORN_TEXT(SIDE, 2);
    VORN_INTEGER(EXTRA);
    VORN_INTEGER(DONE);
};

// A window of whatever controls a test lays out.
class AnyWindow : public WindowManager {
public:
    using Layout = std::function<Control(AnyWindow&)>;

    AnyWindow(RuntimeContext& context, Layout layout)
        : WindowManager(context, "Vorn1:Test"), layout_(std::move(layout))
    {
    }

    using WindowManager::windowId;

private:
    Control layout() override { return layout_(*this); }

    Layout layout_;
};

class Windows : public AtTheDesk {
protected:
    void open(AnyWindow::Layout layout)
    {
        // The layout is captured by copy because the window outlives this call.
        user.start([layout](Context& context) { return AnyWindow(context, layout).run(); });
    }

    // Accepting the code "?" opens another window, which asks for the note.
    Control form(AnyWindow& self)
    {
        // The inner run returns when the note is closed, so keys typed ahead first fill the note
        // and then go on in the form.
        const auto askForNote = [this, &self] {
            if (LOC.CODE == "?") {
                AnyWindow(self.runtime(), [this](AnyWindow&) {
                    return window("Nota", entry(LOC.NOTE, "Nota :"), buttons(okButton(), cancelButton()));
                }).run();
            }
        };
        return window("Ficha", entry(LOC.CODE, "&Código :").onAccept(askForNote), entry(LOC.NAME, "&Nombre :"),
            entry(LOC.AMOUNT, "&Valor :", "@n-12.2"), dropList(LOC.SIDE, "Lado :", {"DB", "CR", "NA"}),
            checkBox(LOC.EXTRA, "Con fecha"),
            sheet("?Sheet", tab("Uno", label("Nada")),
                tab("Dos", spin(LOC.DAY, "Día :", "@d6.").visibleWhen([this] { return LOC.EXTRA == 1; }))),
            buttons(button("?Never", "Nunca").disabled(), okButton(), cancelButton("Cancelar")));
    }

    void openForm()
    {
        open([this](AnyWindow& self) { return form(self); });
    }

    // Shared by all windows of a test and not cleared between them: a second openForm starts from
    // what the first one left.
    Typed LOC;
};

INSTANTIATE_TEST_SUITE_P(, Windows, testing::Values(Engine::sqlite), testing::PrintToStringParamName());

TEST_P(Windows, TypingAheadFollowsTheFocusThroughAWindowAndAMessage)
{
    openForm();
    // The code ? opens the note, which the first Enter closes. Dead keys join the letter after
    // them. 1x is no number, so Tab brings up a message that the next Enter answers, and 12.5
    // replaces the text. Then c picks CR, the space ticks the box and Alt+A accepts.
    user.keys(
        "?{Tab}una nota{Enter}Mu{Dead_Tilde}noz P{Dead_Acute}erez{Tab}1x{Tab}{Enter}12.5{Tab}c{Tab} {Alt+A}");

    EXPECT_EQ(user.response(), Response::completed);
    EXPECT_EQ(LOC.NOTE, "una nota");
    EXPECT_EQ(LOC.NAME, "Muñoz Pérez");
    EXPECT_EQ(LOC.AMOUNT, 12.5);
    EXPECT_EQ(LOC.SIDE, "CR");
    EXPECT_EQ(LOC.EXTRA, 1);
}

TEST_P(Windows, ADropListUnfoldedByTypingAheadTakesTheKeysThatFollow)
{
    openForm();
    user.choose("?LOC:SIDE", "DB");
    // The space unfolds the list, so both Downs move inside it, from DB past CR to NA, and Enter
    // folds it before Tab moves on.
    user.keys("{Shift+Tab}{Tab} {Down}{Down}{Enter}{Tab}");
    EXPECT_EQ(user.text("?LOC:SIDE"), "NA");
    EXPECT_EQ(user.focus(), "?LOC:EXTRA");
}

TEST_P(Windows, AClickTakesTheHalfTypedEntryAlongUnlessItCancels)
{
    openForm();
    // No Tab follows the 7, so the click on OK has to accept the entry first.
    user.keys("{Alt+V}7");
    user.press("?OK");
    EXPECT_EQ(LOC.AMOUNT, 7);

    openForm();
    user.keys("{Alt+V}7x");
    user.press("?OK");
    EXPECT_NE(user.answer(), "");
    EXPECT_EQ(user.focus(), "?LOC:AMOUNT");
    EXPECT_EQ(user.text("?LOC:AMOUNT"), "7x");
    user.closeWindow();
    EXPECT_EQ(user.response(), Response::cancelled);
}

TEST_P(Windows, TheDriverDoesOnlyWhatAUserCan)
{
    openForm();
    // Refused in turn: a disabled button, one that doesn't exist, an entry still hidden because
    // EXTRA is 0, and a value that isn't in the list.
    EXPECT_THROW(user.press("?Never"), DriveError);
    EXPECT_THROW(user.press("?Missing"), DriveError);
    EXPECT_THROW(user.type("?LOC:DAY", "01.03.2025"), DriveError);
    EXPECT_THROW(user.choose("?LOC:SIDE", "XX"), DriveError);

    user.press("?loc:extra");
    EXPECT_TRUE(user.visible("?LOC:DAY"));
    // Typing here turns the sheet to the tab that holds the entry.
    user.type("?LOC:DAY", "31.03.2025");
    EXPECT_EQ(user.text("?Sheet"), "Dos");
    user.keys("{Shift+Tab}{Up}");
    EXPECT_EQ(user.text("?LOC:DAY"), "01.04.2025");

    user.type("?LOC:CODE", "123456789");
    EXPECT_EQ(user.text("?LOC:CODE"), "12345678");
    user.type("?LOC:AMOUNT", "x");
    EXPECT_THROW(user.press("?Cancel"), DriveError) << "it is behind the message";
}

TEST_P(Windows, BoxesAndMenusAnswerKeys)
{
    std::vector<Button> answers;
    std::vector<std::optional<int>> chosen;
    user.start([&](Context& context) {
        using enum Button;
        for (int times = 0; times < 3; ++times)
            answers.push_back(
                context.screen.message({.text = "<b>¿Sí?", .buttons = {yes, no}, .defaultButton = no}));
        answers.push_back(context.screen.message({.buttons = {yes, no, cancel}}));
        for (int times = 0; times < 2; ++times)
            chosen.push_back(context.screen.popup({{"Uno"}, {"Dos", false}, {"Tres"}}));
        return Response::completed;
    });
    EXPECT_EQ(user.message(), "<b>¿Sí?");
    EXPECT_EQ(user.text("Yes"), "Sí");
    // Enter takes the default, no; s is the letter of Sí; Escape means no where there is no cancel
    // button. The fourth box has one, so closing it gives cancel.
    user.keys("{Enter}s{Escape}");
    user.closeWindow();
    EXPECT_THAT(user.items("?POPUP"), ElementsAre("Uno", "Tres"));
    user.choose("?POPUP", "Tres");
    user.key("Escape");

    EXPECT_THAT(answers, ElementsAre(Button::no, Button::yes, Button::no, Button::cancel));
    // The answer counts from 0 and includes the disabled Dos, though the menu doesn't offer it:
    // Tres is 2.
    EXPECT_THAT(chosen, ElementsAre(2, std::nullopt));
}

TEST_P(Windows, EscapeInterruptsALongRunAndDoesNothingElse)
{
    open([this](AnyWindow& self) {
        const auto run = [&self] {
            // Ends just when Escape arrives during the run. That Escape is used up by it, so the
            // window stays open until a second one cancels it.
            while (!self.runtime().screen.interrupted(self.windowId()))
                self.redraw();
        };
        return window("Proceso", progress(LOC.DONE), buttons(button("?Run", "&Procesar", run), cancelButton()));
    });
    user.keys("{Alt+P}{Escape}");
    EXPECT_EQ(user.caption(), "Proceso");
    user.key("Escape");
    EXPECT_EQ(user.response(), Response::cancelled);
}

TEST_P(Windows, EndingTheProgramUnwindsEveryProcedureAndRollsBack)
{
    openForm();
    user.type("?LOC:CODE", "?");
    ASSERT_EQ(user.caption(), "Nota");

    user.start([](Context& context) {
        context.screen.stop("Primero");
        Transaction transaction(context.db, "01", std::chrono::seconds(1));
        context.db.execute("DELETE FROM USR");
        context.screen.stop("Segundo");
        // Not reached: Quit at the second stop unwinds the procedure with its transaction open,
        // and the deleted users are back.
        transaction.commit();
        return Response::completed;
    });
    EXPECT_EQ(user.answer("Continue"), "Primero");
    EXPECT_EQ(user.answer("Quit"), "Segundo");

    EXPECT_EQ(user.response(), Response::cancelled);
    EXPECT_THROW(user.key("Escape"), DriveError) << "the first procedure's windows are gone too";
    EXPECT_THAT(rows("SELECT USUARIO FROM USR"), ElementsAre("ADMIN"));
}

TEST_P(Windows, AFailureIsShownAndLeavesOtherProceduresUsable)
{
    openForm();
    user.start([](Context&) -> Response { throw std::runtime_error("algo falló"); });
    EXPECT_THAT(user.answer(), HasSubstr("algo falló"));
    user.type("?LOC:NAME", "Ana");
    EXPECT_EQ(LOC.NAME, "Ana");
}

} // namespace
} // namespace vorn
