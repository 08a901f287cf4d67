// No road leads to a procedure without its right, and none lets a user who may only look change a row.
#include "dictionary/dictionary.h"
#include "frame/vorn1.h"
#include "platform/runtime/text.h"
#include "sweeps/stage.h"

#include <map>
#include <ranges>
#include <set>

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

using Tables = std::map<std::string, Texts>;

// "-" before a row that is gone, "+" before a new one.
Texts changes(const Texts& before, const Texts& after)
{
    Texts gone, added;
    std::ranges::set_difference(before, after, std::back_inserter(gone));
    std::ranges::set_difference(after, before, std::back_inserter(added));
    Texts all;
    for (const std::string& row : gone)
        all.push_back("- " + row);
    for (const std::string& row : added)
        all.push_back("+ " + row);
    return all;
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

// Who holds only the right to delete, or only that to insert, rewrites nothing else: no number, mark, state,
// third party, balance or total that its own lines do not move, in any window. Deleting only takes lines
// away; inserting only adds vouchers and lines. The totals and balances that follow from the lines are left
// to the auditor, and may move only when the lines did.
class WithOneRight : public OnlyViewing {
protected:
    enum class Held { remove, insert };

    explicit WithOneRight(Held held) : held_(held)
    {
        userName = held == Held::remove ? "SOLOBORRA" : "SOLOADICIONA";
        const std::string group = held == Held::remove ? "BORR" : "ADIC";
        insertRows(*db, "USR", "USUARIO,GRUPO,IDSEDE", {{userName, group, "01"}});
        insertRows(*db, "PERMISO", "GRUPO,PROCEDIMIENTO,A_ADI,A_MOD,A_BOR,A_VERONLY",
            {{group, "*", held == Held::insert, 0, held == Held::remove, 0}});
        // A voucher of March that waits for its number, as the journal would number it.
        for (const char* table : {"MCP", "MCH"})
            db->execute(fmt::format(
                "UPDATE {} SET DOCUMENTO = '' WHERE COMPANIA = '01' AND MCPCNS = '0101202503033378000'",
                table));
    }

    // Each table's rows in order, with the figures that follow from the lines left out where asked.
    Tables tables(bool withoutFigures)
    {
        static const std::map<std::string_view, std::set<std::string_view>> figures{
            {"MCP",
                {"TOTALDEBITO", "TOTALCREDITO", "DEBITOSCTL", "CREDITOSCTL", "NROASIENTOS", "ASIENTOSCTL"}},
            {"SAC", {"SALDOINICIAL", "DEBITOS", "CREDITOS"}}};
        Tables all;
        for (const Layout* table : allTables()) {
            const auto left = figures.find(table->name);
            std::vector<std::string> columns;
            for (const Column* column : table->columns)
                columns.push_back(
                    withoutFigures && left != figures.end() && left->second.contains(column->name)
                        ? "0"
                        : std::string(column->name));
            Texts rows = rowTexts(*db, fmt::format("SELECT {} FROM {}", join(columns, ", "), table->name));
            std::ranges::sort(rows);
            all.emplace(table->name, std::move(rows));
        }
        return all;
    }

    void expectOnlyTheHeldRightsWork()
    {
        if (!scene.spoil.empty())
            execute(*db, scene.spoil);
        const Tables before = tables(false);
        const Tables beforeWithoutFigures = tables(true);
        tryEverything();
        const Tables after = tables(false);
        const bool linesMoved =
            after.at("MCH") != before.at("MCH") || after.at("MCP").size() != before.at("MCP").size();
        const Tables& was = linesMoved ? beforeWithoutFigures : before;
        const Tables is = linesMoved ? tables(true) : after;
        for (const auto& [table, rows] : was) {
            Texts changed = changes(rows, is.at(table));
            const bool grows = held_ == Held::insert && (table == "MCH" || table == "MCP" || table == "SAC");
            const bool shrinks = held_ == Held::remove && table == "MCH";
            std::erase_if(changed, [&](const std::string& change) {
                return (grows && change.starts_with('+')) || (shrinks && change.starts_with('-'));
            });
            EXPECT_THAT(changed, IsEmpty()) << table;
        }
    }

private:
    const Held held_;
};

class OnlyDeleting : public WithOneRight {
protected:
    OnlyDeleting() : WithOneRight(Held::remove) {}
};
VORN_IN_SCENES(OnlyDeleting, scenes());

TEST_P(OnlyDeleting, RewritesNoRow)
{
    expectOnlyTheHeldRightsWork();
}

class OnlyInserting : public WithOneRight {
protected:
    OnlyInserting() : WithOneRight(Held::insert) {}
};
VORN_IN_SCENES(OnlyInserting, scenes());

TEST_P(OnlyInserting, RewritesNoRow)
{
    expectOnlyTheHeldRightsWork();
}

// Groups set up by rows of PERMISO as an office would write them. Each form that is met either takes what is
// typed into it, or says first that it only shows the row and takes no typing at all; and the books change
// only where the rights say.
class AsTheOfficeSetsUp : public OnlyViewing {
protected:
    using Columns = std::map<std::string_view, std::set<std::string_view>>;

    AsTheOfficeSetsUp(const std::string& user, const std::vector<Row>& rights)
    {
        userName = user;
        insertRows(*db, "USR", "USUARIO,GRUPO,IDSEDE", {{user, "CAJA", "01"}});
        insertRows(*db, "PERMISO", "GRUPO,PROCEDIMIENTO,A_ADI,A_MOD,A_BOR,A_VERONLY", rights);
    }

    // Of the form that the scene ends in. What a message said on the way counts as said.
    void expectNothingTypedIsDropped(bool formsOnlyView)
    {
        user.logIn(userName);
        user.set("GLO:BODEGA", "01");
        attempt("scene " + scene.name, [this] { scene.play(user); });
        std::string said;
        while (!user.message().empty()) {
            said += user.message();
            user.answer(user.messageBox().buttons.front());
        }
        if (user.procedure() != scene.window() || user.action().empty())
            return;
        if (user.action() == "View Record") {
            EXPECT_THAT(said, StartsWith("Solo puede consultar"));
            EXPECT_THAT(user.controlsTakingInput(), IsEmpty());
            user.press("?OK");
            EXPECT_EQ(user.message(), "");
            EXPECT_NE(user.procedure(), scene.window());
            return;
        }
        EXPECT_FALSE(formsOnlyView) << user.action();
        const Texts entries = usable(Use::type);
        const auto detail =
            std::ranges::find_if(entries, [](const std::string& name) { return name.ends_with(":DETALLE"); });
        if (detail == entries.end())
            return;
        user.type(*detail, "Revisado en la caja");
        user.press("?OK");
        if (user.message().empty()) {
            EXPECT_THAT(rowTexts(*db, "SELECT DETALLE FROM MCP UNION ALL SELECT DETALLE FROM MCH"),
                Contains("Revisado en la caja"));
        }
    }

    // Each table's rows, sorted, with the columns named left out; "*" leaves out the whole table.
    Tables tablesWithout(const Columns& left)
    {
        Tables all;
        for (const Layout* table : allTables()) {
            const auto omitted = left.find(table->name);
            if (omitted != left.end() && omitted->second.contains("*"))
                continue;
            std::vector<std::string> columns;
            for (const Column* column : table->columns) {
                if (omitted == left.end() || !omitted->second.contains(column->name))
                    columns.push_back(std::string(column->name));
            }
            Texts rows = rowTexts(*db, fmt::format("SELECT {} FROM {}", join(columns, ", "), table->name));
            std::ranges::sort(rows);
            all.emplace(table->name, std::move(rows));
        }
        return all;
    }

    // After everything has been tried, the tables are as before but for the columns that the rights let
    // change.
    void expectChangesOnlyIn(const Columns& changing)
    {
        if (!scene.spoil.empty())
            execute(*db, scene.spoil);
        const Tables before = tablesWithout(changing);
        tryEverything();
        const Tables after = tablesWithout(changing);
        for (const auto& [table, rows] : before)
            EXPECT_THAT(changes(rows, after.at(table)), IsEmpty()) << table;
    }

    Texts keysOf(const char* table, const char* key)
    {
        return rowTexts(*db, fmt::format("SELECT COMPANIA, {} FROM {} ORDER BY 1, 2", key, table));
    }
};

// MARIA of the README, who inserts, changes and numbers the journal's vouchers and lines, deletes none, and
// elsewhere only looks.
class AsTheReadmesClerk : public AsTheOfficeSetsUp {
protected:
    AsTheReadmesClerk()
        : AsTheOfficeSetsUp("MARIA",
              {{"CAJA", "Vorn1:BrwMCP", 1, 1, 0, 1}, {"CAJA", "Vorn1:FrmMCP", 1, 1, 0, 1},
                  {"CAJA", "Vorn1:FrmMCH", 1, 1, 0, 1}, {"CAJA", "*", 0, 0, 0, 1}})
    {
    }
};
VORN_IN_SCENES(AsTheReadmesClerk, scenes());

TEST_P(AsTheReadmesClerk, DropsNothingTypedAndChangesOnlyTheJournal)
{
    expectNothingTypedIsDropped(false);
    const Texts vouchers = keysOf("MCP", "MCPCNS");
    const Texts lines = keysOf("MCH", "NROASIENTO");
    expectChangesOnlyIn(
        {{"MCP", {"*"}}, {"MCH", {"*"}}, {"SAC", {"*"}}, {"CBT", {"ULTCONSECUTIVO"}}, {"CBTN", {"*"}}});
    EXPECT_THAT(keysOf("MCP", "MCPCNS"), IsSupersetOf(vouchers));
    EXPECT_THAT(keysOf("MCH", "NROASIENTO"), IsSupersetOf(lines));
}

// The same browse, with forms that fall to '*' and may only be viewed: each says so when it is opened for
// more, and nothing but a number that the browse gives reaches the books.
class WithFormsOnlyToView : public AsTheOfficeSetsUp {
protected:
    WithFormsOnlyToView()
        : AsTheOfficeSetsUp("VISOR", {{"CAJA", "Vorn1:BrwMCP", 1, 1, 0, 1}, {"CAJA", "*", 0, 0, 0, 1}})
    {
    }
};
VORN_IN_SCENES(WithFormsOnlyToView, scenes());

TEST_P(WithFormsOnlyToView, EachFormSaysSoAndOnlyNumbersChange)
{
    expectNothingTypedIsDropped(true);
    expectChangesOnlyIn(
        {{"MCP", {"DOCUMENTO"}}, {"MCH", {"DOCUMENTO"}}, {"CBT", {"ULTCONSECUTIVO"}}, {"CBTN", {"*"}}});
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
