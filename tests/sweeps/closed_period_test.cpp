// Every window that writes, worked by CONTADOR into a closed March: no row of any table changes, and the
// window either says why or shows the control that would write disabled.
#include "dictionary/dictionary.h"
#include "sweeps/stage.h"

namespace vorn {
namespace {

using namespace testing;

const std::string refusal = "Periodo Cerrado 202503";

// A scene of the sweep, with the control that would write into March in place of its own.
Scene into(const std::string& scene, const std::string& variant, std::string control)
{
    Scene chosen = *std::ranges::find(scenes(), scene, &Scene::name);
    chosen.name = chosen.procedure() + "/" + variant;
    chosen.submit = std::move(control);
    chosen.spoil = "UPDATE CPC SET CERRADO = 1 WHERE COMPANIA = '01' AND ANO = '2025' AND MES = '03'";
    return chosen;
}

std::vector<Scene> writingScenes()
{
    return {
        into("BrwMCP", "newVoucher", "?Insert:2"),
        into("BrwMCP", "header", "?Change:2"),
        into("BrwMCP", "voucherDeleted", "?Delete:2"),
        into("BrwMCP", "newLine", "?Insert"),
        into("BrwMCP", "line", "?Change"),
        into("BrwMCP", "lineDeleted", "?Delete"),
        into("BrwMCP", "number", "?Button13"),
        into("BrwMCPdesc", "header", "?Change:2"),
        into("BrwMCPdesc", "newLine", "?Insert"),
        into("BrwMCPdesc", "line", "?Change"),
        into("BrwMCPdesc", "lineDeleted", "?Delete"),
        into("WinContInv", "closed", "?OkButton"),
        into("WinContInv/trial", "closedTrial", "?OkButton"),
        into("WinDistribuir", "closed", "?Ok"),
        into("WinDistribuir/byConcept", "closedByConcept", "?Ok"),
        into("WinAJiInv", "closed", "?OkButton"),
    };
}

class IntoAClosedPeriod : public Stage {};
VORN_IN_SCENES(IntoAClosedPeriod, writingScenes());

TEST_P(IntoAClosedPeriod, WritesNothingAndSaysWhyOrShowsTheControlDisabled)
{
    db->execute(scene.spoil);
    const Texts before = everyRow();
    ASSERT_TRUE(tryScene());
    ASSERT_TRUE(user.visible(scene.submit)) << scene.submit;
    if (user.enabled(scene.submit)) {
        user.press(scene.submit);
        EXPECT_EQ(user.message(), refusal) << "said why";
        if (!user.message().empty())
            user.press("OK");
        EXPECT_EQ(user.procedure(), scene.procedure());
    }
    EXPECT_EQ(everyRow(), before);
}

// The reduced line form is reached through a list of vouchers, which offers none of a closed period.
class ThroughTheVoucherList : public Stage {};
VORN_IN_SCENES(ThroughTheVoucherList, std::vector<Scene>{into("FrmMCH_Copy", "closed", "?OK")});

TEST_P(ThroughTheVoucherList, NoVoucherOfAClosedPeriodIsOffered)
{
    db->execute(scene.spoil);
    user.logIn(userName);
    user.run("FrmMCH_Copy");
    const Texts months = user.column("?BROWSE:1", "Mes");
    EXPECT_THAT(months, Not(IsEmpty()));
    EXPECT_THAT(months, AllOf(Not(Contains("01")), Not(Contains("03"))));
}

} // namespace
} // namespace vorn
