/*
 * Plays scenes and random walks against a set of test books, and audits those books afterwards.
 * The constructor loads the sample and moves the process into a folder of its own; TearDown undoes
 * the move. playScene brings up the window, with a second try on fresh data, and walk then feeds
 * it actions drawn by Walker. Both go through attempt, which logs the action, turns a DriveError
 * into false and throws on an error box.
 */
#include "sweeps/stage.h"

#include "dictionary/books.h"
#include "dictionary/dictionary.h"
#include "platform/runtime/text.h"
#include "support/auditor.h"

#include <QByteArray>

#include <random>

namespace vorn {
namespace {

// Each letter with Alt is some window's accelerator.
const Texts chordsOfAWalk{"Enter", "Enter", "Tab", "Shift+Tab", "Escape", "Up", "Down", "Down", "Left",
    "Right", "PageUp", "PageDown", "Home", "End", "Ctrl+End", "Insert", "Delete", "Backspace", " ", "'", "1",
    "%", "ñ", "F1", "F2", "F4", "F5", "Menu", "Ctrl+'", "Ctrl+C", "Ctrl+PageDown", "Alt+F10", "Alt+F11",
    "Alt+F12", "Alt+A", "Alt+B", "Alt+C", "Alt+I", "Alt+M", "Alt+N", "Alt+S"};

// Good in some entry or other, so that a walk also gets as far as saving.
const Texts likelyTexts{"", "1", "03", "04", "13", "2025", "2026", "100", "0.005", "1234.56", "NC", "AJ",
    "110505", "1105", "130505", "236530", "519595", "830214567", "15.03.2025", "31.12.2026"};

class Walker {
public:
    // The same seed text gives the same draws. A walk is repeated only while the calls of below()
    // keep their number and order, so an added draw changes the walks that follow it.
    Walker(User& user, const std::string& seed) : user_(user)
    {
        std::seed_seq sequence(seed.begin(), seed.end());
        random_.seed(sequence);
    }

    struct Action {
        std::string what;
        std::function<void()> act;
    };

    // A window's many entries and buttons get their share, and the keyboard always a fair one.
    Action next(Texts controls)
    {
        // An open message box comes first, then a popup menu; the controls behind them are left
        // alone meanwhile.
        if (const Texts buttons = user_.messageBox().buttons; !buttons.empty())
            return press(oneOf(buttons));
        if (user_.has("?POPUP"))
            controls = {"?POPUP"};
        // One action in four is a keystroke, however many controls there are. A window without
        // controls gets nothing else, which also keeps oneOf from an empty list.
        if (controls.empty() || below(4) == 0)
            return strike();
        const std::string name = oneOf(controls);
        const ControlSight control = user_.control(name);
        if (control.use == Use::press)
            return press(name);
        if (control.use == Use::pickRow)
            return click(name);
        if (control.use == Use::choose && !control.items.empty()) {
            const std::string item = oneOf(control.items);
            return {fmt::format("choose {} {}", name, item), [=, this] { user_.choose(name, item); }};
        }
        const std::string text = oneOf(below(2) ? hostileTexts() : likelyTexts);
        // The log shows at most 40 characters, but the whole text is pasted.
        return {fmt::format("paste {} {:.40}", name, text), [=, this] { user_.paste(name, text); }};
    }

private:
    // The standard's distributions differ between libraries; its engines do not.
    int below(std::size_t count) { return static_cast<int>(random_() % count); }
    // Needs at least one text, as below() divides by the count.
    std::string oneOf(const Texts& texts) { return texts[below(texts.size())]; }

    Action press(const std::string& name)
    {
        return {"press " + name, [=, this] { user_.press(name); }};
    }

    Action strike()
    {
        // With controls on screen this closes the window about once in 120 steps: 1/4 for a strike
        // times 1/30.
        if (below(30) == 0)
            return {"close", [this] { user_.closeWindow(); }};
        const std::string chord = oneOf(chordsOfAWalk);
        return {"key " + chord, [=, this] { user_.key(chord); }};
    }

    Action click(const std::string& list)
    {
        constexpr std::pair<const char*, void (User::*)(const std::string&, int)> clicks[] = {
            {"click", &User::row}, {"double click", &User::doubleClick}, {"right click", &User::rightClick}};
        const auto [how, click] = clicks[below(std::size(clicks))];
        // An empty list counts as one row, so the draw is below(1) and row 1 is tried.
        const int row = 1 + below(std::max(1, user_.rowCount(list)));
        return {fmt::format("{} {} {}", how, list, row), [=, this] { (user_.*click)(list, row); }};
    }

    User& user_;
    std::mt19937 random_;
};

} // namespace

const Texts& hostileTexts()
{
    // The text that starts with a zero byte needs its length of 6; without it the string would end
    // there and be empty.
    static const Texts texts{"", "'", "\"?{}\\$1", "1' OR ''='';--", "%_", "../../x",
        std::string("\0\x01\t\x1b\n\x7f", 6), "Ññáß<&ǅ", "😀\u202e👩‍💻", std::string(5000, 'W'),
        std::string(30, '9'), "9999999999999999.99", "9999999999999.99", "0.01", "-999999999.99", "1e999",
        "31.02.2025", "31.12.9999"};
    return texts;
}

const Texts& everyChord()
{
    // Repeats in the walk's list make Enter and Down twice as likely. They go from this copy,
    // sorted first because unique drops only neighbours that are equal.
    static const Texts once = [] {
        Texts chords = chordsOfAWalk;
        std::ranges::sort(chords);
        chords.erase(std::ranges::unique(chords).begin(), chords.end());
        return chords;
    }();
    return once;
}

void PrintTo(const Scene& scene, std::ostream* out)
{
    *out << scene.name;
}

std::string Stage::nameOf(const testing::TestParamInfo<ParamType>& test)
{
    const auto& [scene, engine] = test.param;
    // GoogleTest takes only letters, digits and underscores in a test name, so two scenes must not
    // differ merely in a slash against an underscore.
    return replaceAll(scene.name, "/", "_") + '_' + testing::PrintToString(engine);
}

Stage::Stage() : homeBefore_(qgetenv("HOME"))
{
    createTestBooks(*db);
    loadBooks(*db, sampleFolder());
    stayInOwnFolder();
    // A refused duplicate key is let pass; another SQL error fails the test, which also ends a
    // walk.
    user.onRefusal = [](const SqlError& error) {
        if (error.kind() != SqlError::Kind::duplicateKey)
            ADD_FAILURE() << error.what() << " in " << error.statement();
    };
}

// File names are proposed under the home folder, and those typed here are relative.
void Stage::stayInOwnFolder()
{
    // Four levels deep, so that a typed "../../x" ends in deep/enough/x, still inside the test's
    // folder.
    const std::string home = user.path("deep/enough/to/climb");
    std::filesystem::create_directories(home);
    std::filesystem::current_path(home);
    qputenv("HOME", home.c_str());
    qunsetenv("XDG_CONFIG_HOME");
}

void Stage::TearDown()
{
    user.quit();
    std::filesystem::current_path(folderBefore_);
    qputenv("HOME", homeBefore_.c_str());
    // Comes last, when folder and HOME are already back, should the audit throw.
    expectSoundBooks();
}

void Stage::expectSoundBooks()
{
    // A closing date that a window moved on has carried what it reaches; one written by hand carries nothing,
    // so the books are audited as far as the sample's date.
    db->execute("UPDATE VCT SET FCIERRE = '20251231'");
    EXPECT_THAT(audit(*db), testing::IsEmpty());
}

void Stage::restoreSample()
{
    user.quit();
    // Audits before the reload wipes out what the scenes have written.
    expectSoundBooks();
    reloadSample();
}

void Stage::reloadSample()
{
    user.quit();
    for (const Layout* table : allTables()) {
        // That row comes with the schema, and reports need it.
        const char* const kept = table->name == "VSV" ? " WHERE IDVARIABLE <> 'RPT:Logo'" : "";
        db->execute(fmt::format("DELETE FROM {}{}", table->name, kept));
    }
    loadBooks(*db, sampleFolder());
}

bool Stage::tryScene()
{
    user.logIn(userName);
    user.set("GLO:BODEGA", "01");
    return attempt("scene " + scene.name, [this] { scene.play(user); }) && inScene();
}

void Stage::playScene()
{
    if (tryScene())
        return;
    // Earlier writes may have left books in which the scene cannot be reached, so it gets one more
    // try on the sample.
    restoreSample();
    if (!tryScene())
        throw DriveError(fmt::format("the scene ends in {}: {}", user.procedure(), user.message()));
}

bool Stage::inScene()
{
    return user.procedure() == scene.window() && user.message().empty();
}

bool Stage::attempt(const std::string& what, const std::function<void()>& action)
{
    fmt::print("{}\n", what);
    // Flushed before the action, so that after a crash or a hang the last line names it.
    std::fflush(stdout);
    bool done = true;
    try {
        action();
    } catch (const DriveError& error) {
        fmt::print("    but {}\n", error.what());
        done = false;
    }
    const MessageSight box = user.messageBox();
    fmt::print("    {} {:.100}\n", user.procedure(), replaceAll(box.text, "\n", " "));
    // Thrown outside the try block, so that it gets past attempt and is not taken for an action
    // that could not be done.
    if (box.caption == "Error inesperado" || box.caption == "Error")
        throw std::runtime_error("stopped by: " + box.text);
    return done;
}

Texts Stage::everyRow()
{
    Texts all;
    for (const Layout* table : allTables()) {
        for (const std::string& row : rowTexts(*db, fmt::format("SELECT * FROM {}", table->name)))
            all.push_back(fmt::format("{} {}", table->name, row));
    }
    // A SELECT without ORDER BY promises no order; sorted, two snapshots can be compared line by
    // line.
    std::ranges::sort(all);
    return all;
}

Texts Stage::usable(std::optional<Use> use)
{
    Texts names = user.controls();
    std::erase_if(names, [&](const std::string& name) {
        const ControlSight control = user.control(name);
        return control.use == Use::none || (use && control.use != use) || !control.enabled ||
            !control.visible;
    });
    return names;
}

void Stage::walk(int steps, const std::function<void()>& restart)
{
    constexpr int stepsInAScene = 10; // or a window that any key closes would take ten times as long
    Walker walker(user, scene.name + qgetenv("VORN_SEED").toStdString());
    for (int step = 0; step < steps && !HasFailure(); ++step) {
        if (user.response()) {
            restart();
            // If each action ends the window, walk(100) makes 10 passes with 9 restarts, as a pass
            // with a restart costs 11. The walker outlives the restarts, so its draws go on
            // instead of repeating.
            step += stepsInAScene;
        }
        const Walker::Action action = walker.next(usable());
        attempt(action.what, action.act);
    }
}

} // namespace vorn
