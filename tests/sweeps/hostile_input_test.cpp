// No text in any entry, and no order of clicks and keys, stops the program or spoils the books.
#include "sweeps/stage.h"

#include <set>

namespace vorn {
namespace {

class HostileInput : public Stage {
protected:
    // Those that can be typed into now, and have not had their turn.
    void attackEntries(const Step& setUp)
    {
        setUp(user);
        for (const std::string& entry : usable(Use::type)) {
            if (attacked_.insert(entry).second)
                attack(entry, setUp);
        }
    }

    // What brings other entries into use: each check box, and each item of each drop list.
    std::vector<Step> settings()
    {
        std::vector<Step> settings;
        const auto add = [&](const std::string& what, const Step& step) {
            settings.push_back([=, this](User& user) {
                attempt(what, [&] { step(user); });
                comeBack();
            });
        };
        for (const std::string& box : usable(Use::press)) {
            if (user.control(box).checked.has_value())
                add("press " + box, [=](User& user) { user.press(box); });
        }
        for (const std::string& list : usable(Use::choose)) {
            for (const std::string& item : user.items(list))
                add(fmt::format("choose {} {}", list, item), [=](User& user) { user.choose(list, item); });
        }
        return settings;
    }

private:
    // Leaves the scene as `setUp` made it, so that the next entry's texts are submitted among good ones.
    void attack(const std::string& entry, const Step& setUp)
    {
        const auto startAfresh = [&] {
            playScene();
            setUp(user);
        };
        for (const std::string& text : hostileTexts()) {
            if (!paste(entry, text)) {
                startAfresh();
                ASSERT_TRUE(paste(entry, text));
            }
            const bool taken = inScene();
            attackPickList();
            if (!comeBack() || (taken && !submit()))
                startAfresh();
        }
        startAfresh();
    }

    bool paste(const std::string& entry, const std::string& text)
    {
        return attempt(fmt::format("paste {} {:.40}", entry, text), [&] { user.paste(entry, text); });
    }

    void attackPickList()
    {
        if (!user.has("?LOCATOR") || !attacked_.insert(user.procedure()).second)
            return;
        for (const std::string& text : hostileTexts()) {
            EXPECT_TRUE(paste("?LOCATOR", text));
            if (!user.message().empty())
                user.answer();
        }
    }

    // False when the window has closed.
    bool submit()
    {
        if (!scene.submit.empty())
            attempt("press " + scene.submit, [&] { user.press(scene.submit); });
        return comeBack();
    }

    // Agrees with every message, lets every report run, and leaves every other window.
    bool comeBack()
    {
        for (int steps = 0; !inScene() && !user.response(); ++steps) {
            if (steps > 50)
                throw std::runtime_error("there is no way out of " + user.procedure());
            if (const Texts buttons = user.messageBox().buttons; !buttons.empty()) {
                const std::string button = std::ranges::count(buttons, "Yes") ? "Yes" : buttons.front();
                attempt("press " + button, [&] { user.press(button); });
            } else {
                const std::string key = user.procedure() == "O_GETDEV" ? "Enter" : "Escape";
                attempt("key " + key, [&] { user.key(key); });
            }
        }
        return inScene();
    }

    std::set<std::string> attacked_; // entries, and the pick lists behind them
};
VORN_IN_SCENES(HostileInput, scenes());

TEST_P(HostileInput, InEveryEntry)
{
    playScene();
    const std::vector<Step> others = settings();
    attackEntries([](User&) {});
    for (const Step& setting : others)
        attackEntries(setting);
}

TEST_P(HostileInput, OnARandomWalk)
{
    playScene();
    walk(200, [this] { playScene(); });
}

} // namespace
} // namespace vorn
