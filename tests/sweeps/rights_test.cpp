// No road leads to a procedure without its right, and none lets a user who may only look change a row.
#include "dictionary/dictionary.h"
#include "frame/vorn1.h"
#include "platform/runtime/text.h"
#include "sweeps/stage.h"

#include <ranges>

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

void execute(Connection& db, const std::string& statements)
{
    for (const auto statement : std::views::split(statements, ';'))
        db.execute(std::string(statement.begin(), statement.end()));
}

// Who may only look, or not even that, opens every window and changes nothing in any.
class OnlyViewing : public Stage {
protected:
    OnlyViewing() { userName = "CONSULTA"; }

    void TearDown() override
    {
        // What the scene spoilt is for a user who may change the books to put right.
        if (!scene.spoil.empty())
            reloadSample();
        Stage::TearDown();
    }

    // Opens the scene. A button that writes is in sight but cannot be used; one that does not write can.
    void openToLook()
    {
        if (tryScene() && (scene.writes || (!scene.submit.empty() && user.has(scene.submit)))) {
            EXPECT_TRUE(user.visible(scene.submit)) << scene.submit;
            EXPECT_EQ(user.enabled(scene.submit), !scene.writes) << scene.submit;
        }
    }

    void agree()
    {
        for (const std::string agreement : {"?OK", "OK", "Yes"})
            attempt("press " + agreement, [&] { user.press(agreement); });
    }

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

    // Presses each button that the scene offers and strikes each key, agreeing with whatever follows; then
    // walks.
    void tryEverything()
    {
        const auto open = [this] { openToLook(); };
        open();
        for (const std::string& button : user.response() ? Texts() : usable(Use::press)) {
            if (!inScene())
                open();
            if (attempt("press " + button, [&] { user.press(button); }))
                agree();
        }
        for (const std::string& chord : everyChord()) {
            if (!inScene())
                open();
            if (attempt("key " + chord, [&] { user.key(chord); }))
                agree();
        }
        walk(60, open);
    }

    void expectNoChange()
    {
        if (!scene.spoil.empty())
            execute(*db, scene.spoil);
        const Texts before = everyRow();
        tryEverything();
        Texts changed;
        std::ranges::set_symmetric_difference(before, everyRow(), std::back_inserter(changed));
        EXPECT_THAT(changed, IsEmpty());
    }
};
VORN_IN_SCENES(OnlyViewing, scenes());

TEST_P(OnlyViewing, ChangesNoRow)
{
    expectNoChange();
}

// Allowed to run each procedure, but with none of the four rights: the browses keep their buttons.
class WithNoRightAtAll : public OnlyViewing {};
VORN_IN_SCENES(WithNoRightAtAll, scenes());

TEST_P(WithNoRightAtAll, ChangesNoRow)
{
    db->execute("UPDATE PERMISO SET A_VERONLY = 0");
    expectNoChange();
}

// The same work, for a user who may change the books, is done.
class MayChange : public OnlyViewing {
protected:
    MayChange() { userName = "CONTADOR"; }
    void TearDown() override { Stage::TearDown(); }
};
VORN_IN_SCENES(MayChange, scenesWhere([](const Scene& scene) { return scene.writes; }));

TEST_P(MayChange, HasTheWorkDone)
{
    if (!scene.spoil.empty())
        execute(*db, scene.spoil);
    ASSERT_TRUE(tryScene());
    const Texts before = everyRow();
    user.press(scene.submit);
    for (int answers = 0; answers < 4 && (!user.message().empty() || user.procedure() == "O_GETDEV");
         ++answers)
        agree();
    EXPECT_NE(everyRow(), before);
}

} // namespace
} // namespace vorn
