// Every procedure that the library exports can be reached from the menu, and shows the sample's data.
#include "frame/vorn1.h"
#include "sweeps/stage.h"

namespace vorn {
namespace {

using namespace testing;

// Must match the exports name for name, in any order. A new windowed export needs an entry here, a
// scene of the same name and a higher count in the test below.
const Texts windowed{"BrwMCP", "BrwMCPxxxx", "BrwMCPdesc", "BrwVCT", "FrmMCP", "FrmMCH", "FrmMCH_Copy",
    "FrmVCT", "SlcCUESAC", "SlcCUESaldos", "SlcMCH", "SlcMCP", "SlcMCPdesc", "SlcMCPTercero", "SlcMCPRec",
    "SlcMCPreferencia", "SlcMCPR", "SlcMCPCla", "SlcMCPClaCOPIA", "SlcFCT", "SelectCUE", "SelectMCP",
    "SlcCBTN", "SlcCPCg", "SlcCPVa", "SlcMVM", "winSlcCPC", "WinActPRO", "WinContInv", "WinContableAcept",
    "WinAJiInv", "WinRecSACxxxx", "WinRecSBC", "WinSlcContInv", "WinDistribuir", "WinGenNVNV_Copy",
    "WinRecSACCOPY", "WinSumMCP", "WinCPVa", "WinGenNVNV", "WinRecSAC", "RptContable", "RptInflacion",
    "RptCueFalta", "RptMCHMLQ", "RptMCHPDR"};

TEST(Exports, AreTheWindowedProceduresAndOneFunction)
{
    Texts exported;
    for (const Export& procedure : exports())
        exported.emplace_back(procedure.name);
    Texts expected = windowed;
    expected.push_back("FN_GENNVNV");
    EXPECT_EQ(windowed.size(), 46);
    EXPECT_THAT(exported, UnorderedElementsAreArray(expected));
    // Only a scene named exactly like the procedure counts; one with a suffix, such as
    // "WinContInv/trial", does not.
    for (const std::string& procedure : windowed)
        EXPECT_EQ(std::ranges::count(scenes(), procedure, &Scene::name), 1) << procedure;
}

class EveryWindow : public Stage {};
VORN_IN_SCENES(EveryWindow, scenes());

TEST_P(EveryWindow, OpensFromTheMenuWithRowsInItsLists)
{
    ASSERT_TRUE(tryScene());
    // Nobody has saved a query yet, and the idle rebuild never fills its list.
    if (scene.name == "QueryListClass" || scene.name == "WinRecSACxxxx")
        return;
    // rowCount looks at no more than 50 rows, which is enough to tell a filled list from an empty
    // one.
    for (const std::string& list : usable(Use::pickRow))
        EXPECT_GT(user.rowCount(list), 0) << list;
}

class ExportedFunction : public AtTheDesk {};
VORN_ON_BOTH_ENGINES(ExportedFunction);

TEST_P(ExportedFunction, MakesAnAgreementsNewsAndTakesAnyText)
{
    using Text = std::string_view;
    // The signature given here has to be the function's real one, since the call is made through
    // it.
    const auto generate = findExport("FN_GENNVNV")->as<void(Context&, Text, Text, Text, Text)>();
    loadSample();
    // Set before the start, so that any statement the database refuses fails the test, even if the
    // function swallows the error.
    user.onRefusal = [](const SqlError& error) { ADD_FAILURE() << error.statement(); };
    user.start([&](Context& context) {
        for (const std::string& text : hostileTexts()) {
            // Each text is tried first as the agreement with a good period, then in the three
            // other places with an agreement that is otherwise plain.
            generate(context, text, "2025", "03", "01");
            generate(context, "CLINICA", text, text, text);
        }
        generate(context, "ROBLE", "2025", "03", "01");
        return Response::completed;
    });
    EXPECT_EQ(user.response(), Response::completed);
    // Counts the whole table after all the calls, so a stray row from a hostile text would show
    // here as well as a missing one from ROBLE.
    EXPECT_THAT(rows("SELECT COUNT(*) FROM NVNV"), ElementsAre("2"));
}

} // namespace
} // namespace vorn
