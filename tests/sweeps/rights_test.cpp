// No road leads to a procedure without its right, and none lets a user who may only look change a row.
#include "dictionary/dictionary.h"
#include "frame/vorn1.h"
#include "platform/runtime/text.h"
#include "sweeps/stage.h"

namespace vorn {
namespace {

using namespace testing;

std::vector<Scene> scenesWhere(bool (*wanted)(const Scene&))
{
    std::vector<Scene> chosen;
    std::ranges::copy_if(scenes(), std::back_inserter(chosen), wanted);
    return chosen;
}

bool asksForRight(const Scene& scene)
{
    return findExport(scene.procedure()) || scene.procedure() == "WEX045";
}

class WithoutTheRight : public Stage {
protected:
    WithoutTheRight()
    {
        db->execute("DELETE FROM PERMISO WHERE GRUPO = 'CONT'");
        for (const Export& other : exports()) {
            if (other.name != scene.procedure())
                insertRows(*db, "PERMISO", "GRUPO,PROCEDIMIENTO,A_ADI,A_MOD,A_BOR",
                    {{"CONT", other.identity(), 1, 1, 1}});
        }
    }
};
VORN_IN_SCENES(WithoutTheRight, scenesWhere(asksForRight));

TEST_P(WithoutTheRight, AProcedureDoesNotOpen)
{
    tryScene();
    EXPECT_NE(user.procedure(), scene.window()) << "by the menu, a button, a hot key or a lookup";

    const Export* procedure = findExport(scene.procedure());
    if (!procedure)
        return;
    // Neither completed nor cancelled: the procedure never ran.
    user.logIn(userName);
    user.run(scene.procedure());
    EXPECT_EQ(user.response(), Response::none) << "by its name";

    user.start(procedure->run, Request::insert);
    if (scene.isReport())
        user.press("?OK");
    EXPECT_EQ(user.response(), Response::none) << "from another module";
}

// The right to run one of these is the right to do its work.
bool isProcess(const Scene& scene)
{
    const std::string procedure = scene.procedure();
    return (procedure.starts_with("Win") && procedure != "WinActPRO") || scene.isReport() ||
        procedure == "SlcCPCg" || procedure == "SlcMVM" || procedure == "O_GETDEV";
}

class OnlyViewing : public Stage {
protected:
    OnlyViewing() { userName = "CONSULTA"; }

    Texts everyRow()
    {
        Texts all;
        for (const Layout* table : allTables()) {
            for (const std::string& row : rowTexts(*db, fmt::format("SELECT * FROM {}", table->name)))
                all.push_back(fmt::format("{} {}", table->name, row));
        }
        std::ranges::sort(all);
        return all;
    }

    // Presses each button that the scene offers, and agrees with whatever follows; then walks.
    void tryEverything(const std::function<void()>& open)
    {
        open();
        for (const std::string& button : user.response() ? Texts() : usable(Use::press)) {
            if (!attempt("press " + button, [&] { user.press(button); }))
                continue;
            for (const std::string agreement : {"?OK", "Yes"})
                attempt("press " + agreement, [&] { user.press(agreement); });
            if (!inScene())
                open();
        }
        walk(60, open);
    }

    void expectNoChange(const std::function<void()>& open)
    {
        const Texts before = everyRow();
        tryEverything(open);
        Texts changed;
        std::ranges::set_symmetric_difference(before, everyRow(), std::back_inserter(changed));
        EXPECT_THAT(changed, IsEmpty());
    }
};
VORN_IN_SCENES(OnlyViewing, scenesWhere([](const Scene& scene) { return !isProcess(scene); }));

TEST_P(OnlyViewing, ChangesNoRow)
{
    expectNoChange([this] { tryScene(); });
}

// Allowed to run each procedure, but with none of the four rights: the browses keep their buttons.
class WithNoRightAtAll : public OnlyViewing {};
VORN_IN_SCENES(WithNoRightAtAll, scenesWhere([](const Scene& scene) {
    return scene.name.starts_with("Brw") || scene.name.starts_with("Frm");
}));

TEST_P(WithNoRightAtAll, ChangesNoRow)
{
    db->execute("UPDATE PERMISO SET A_VERONLY = 0");
    expectNoChange([this] { tryScene(); });
}

} // namespace
} // namespace vorn
