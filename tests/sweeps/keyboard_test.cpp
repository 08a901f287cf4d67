// What a user who never touches the mouse can reach.
#include "platform/runtime/text.h"
#include "sweeps/scenes.h"

namespace vorn {
namespace {

using namespace testing;

class ByKeyboard : public AtTheDesk {
protected:
    // Comes before any run, and so before the user signs in.
    ByKeyboard() { loadSample(); }

    // Typing its text again and coming back, as a user who Tabs through the window would.
    void focusOn(const std::string& entry)
    {
        user.type(entry, user.text(entry));
        user.key("Shift+Tab");
        // A failed ASSERT returns only from this helper. The caller has to wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(user.focus(), upper(entry));
    }

    void play(const std::string& scene) { std::ranges::find(scenes(), scene, &Scene::name)->play(user); }
};
VORN_ON_BOTH_ENGINES(ByKeyboard);

TEST_P(ByKeyboard, F4OpensAListFromEveryEntryThatItFills)
{
    // One entry of one window, with the steps that must come before it can be used.
    struct Case {
        std::string window;
        std::vector<Step> steps; // after the menu
        std::string entry;
        std::string list; // the procedure that F4 opens there
    };
    // Captures by value, since the step runs long after these parameters are gone.
    const auto choose = [](std::string control, std::string item) {
        return [=](User& user) { user.choose(control, item); };
    };
    // The list depends on the window as well as the entry: ?GLO:ANO opens SLCCPCG in winSlcCPC but
    // SLCCPCA in WinRecSAC. Where steps are given, they choose a type before the entry is tried.
    const std::vector<Case> cases{
        {"WinContInv", {}, "?GLO:ANO1", "SLCCAIA"},
        {"WinContInv", {}, "?GLO:ANO_I", "SLCCPCA"},
        {"WinSlcContInv", {}, "?GLO:ANO_I", "SLCCPCG"},
        {"WinAJiInv", {}, "?GLO:ANO1", "SLCCAIA"},
        {"WinAJiInv", {}, "?GLO:ANO_I", "SLCCPCA"},
        {"winSlcCPC", {}, "?GLO:ANO", "SLCCPCG"},
        {"winSlcCPC", {}, "?GLO:ANO1", "SLCCPCG"},
        {"SlcMCP", {}, "?GLO:ANO", "SLCCPCG"},
        {"SlcMCPTercero", {}, "?GLO:ANO", "SLCCPCG"},
        {"SlcMCPClaCOPIA", {}, "?LOC:ANO", "SLCCPCG"},
        {"SlcMCPCla", {choose("?LOC:TIPO", "Por Periodo")}, "?LOC:MES", "SLCCPCG"},
        {"WinRecSAC", {}, "?GLO:ANO", "SLCCPCA"},
        {"WinRecSBC", {}, "?GLO:ANO", "SLCCPCA"},
        {"WinRecSBC", {choose("?LOC:TIPOREC", "Unico")}, "?LOC:SUCURSAL", "SLCBCO"},
        {"WinRecSBC", {choose("?LOC:TIPOREC", "Unico")}, "?LOC:CTA_BCO", "SLCBCO"},
        {"WinSumMCP", {}, "?LOC:ANO", "SLCCPCA"},
        {"WinDistribuir", {}, "?LOC:ANO", "SLCCPCA"},
        {"WinGenNVNV", {}, "?LOC:ANO", "WinCPVa"},
        {"WinGenNVNV", {}, "?LOC:MES", "WinCPVa"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.window + " " + each.entry);
        user.run(each.window);
        for (const Step& step : each.steps)
            step(user);
        ASSERT_NO_FATAL_FAILURE(focusOn(each.entry));
        user.key("F4");
        EXPECT_EQ(user.procedure(), each.list);
        // Escape is sent only when the expected list is up. Otherwise it could close the window
        // itself and blur the next check.
        if (user.procedure() == each.list)
            user.key("Escape");
        EXPECT_EQ(user.procedure(), each.window);
        // Forgets the globals, so that no case starts with what an earlier one left in an entry
        // they share, such as ?GLO:ANO.
        user.quit();
    }
}

TEST_P(ByKeyboard, F4AndAltDownUnfoldADropList)
{
    // The report first asks for its destination in O_GETDEV. The assertions pin the starting
    // point, because the choices below are counted from it.
    user.run("RptCueFalta");
    ASSERT_EQ(user.procedure(), "O_GETDEV");
    ASSERT_EQ(user.focus(), "?WEX:DESTINO");
    ASSERT_EQ(user.text("?WEX:DESTINO"), "Impresora");

    // The rounds build on each other, one Down apiece: from Impresora to Disco with F4, then from
    // Disco to Archivo with Alt+Down. Swapping them or adding a key changes what each should
    // choose.
    for (const auto& [key, chosen] : {std::pair{"F4", "Disco"}, {"Alt+Down", "Archivo"}}) {
        SCOPED_TRACE(key);
        user.key(key);
        EXPECT_TRUE(user.control("?WEX:DESTINO").unfolded);
        user.keys("{Down}{Enter}");
        EXPECT_FALSE(user.control("?WEX:DESTINO").unfolded);
        EXPECT_EQ(user.text("?WEX:DESTINO"), chosen);
        // The Enter that picks an item must be used up by the list and not also press the window's
        // default button.
        EXPECT_EQ(user.procedure(), "O_GETDEV");
        EXPECT_EQ(user.focus(), "?WEX:DESTINO");
    }
    // Escape likewise folds only the list: the choice from the last round stays, and so does the
    // window.
    user.key("Alt+Down");
    user.key("Escape");
    EXPECT_EQ(user.text("?WEX:DESTINO"), "Archivo");
    EXPECT_EQ(user.procedure(), "O_GETDEV");
}

} // namespace
} // namespace vorn
