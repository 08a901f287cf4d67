// The sample company with one scene on the screen, for a user who will do anything at all to it.
#pragma once

#include "sweeps/scenes.h"

#include <filesystem>

namespace vorn {

// Quotes, SQL, paths, odd characters, and the numbers and dates at and beyond every limit.
const Texts& hostileTexts();
// The keys that a walk strikes, each once.
const Texts& everyChord();

void PrintTo(const Scene& scene, std::ostream* out);

// Whatever a test does, it fails on a stop box, on a statement that the database refuses, and on books that
// do not pass the auditor at the end. What the user does is printed, so that a crash shows what led to it.
class Stage : public testing::TestWithParam<std::tuple<Scene, Engine>> {
public:
    static std::string nameOf(const testing::TestParamInfo<ParamType>& test);

protected:
    Stage();
    void TearDown() override;

    // Ends whatever is open and plays the scene. False when a step cannot be done or another window shows.
    bool tryScene();
    // The same, if need be on the sample as it was before the test spoilt it.
    void playScene();
    // The sample as it was, whatever the test has made of the books.
    void reloadSample();
    bool inScene();

    // False when a user could not have done that.
    bool attempt(const std::string& what, const std::function<void()>& action);
    // The controls that can be used now in that way, or in any.
    Texts usable(std::optional<Use> use = {});
    // So many random actions; `restart` is called whenever no window is left. The environment's VORN_SEED
    // takes another walk.
    void walk(int steps, const std::function<void()>& restart);
    // Each row of every table, as a text that begins with the table's name; sorted.
    Texts everyRow();

    const Scene& scene = std::get<Scene>(GetParam());
    TestDatabase database{std::get<Engine>(GetParam())};
    const std::unique_ptr<Connection> db = database.connect();
    User user{database};
    std::string userName = "CONTADOR";

private:
    void stayInOwnFolder();
    void expectSoundBooks();
    void restoreSample();

    const std::filesystem::path folderBefore_ = std::filesystem::current_path();
    const std::string homeBefore_;
};

} // namespace vorn

#define VORN_IN_SCENES(Suite, chosen)                                                                        \
    INSTANTIATE_TEST_SUITE_P(, Suite,                                                                        \
        testing::Combine(testing::ValuesIn(chosen), testing::Values(Engine::sqlite, Engine::postgresql)),    \
        Stage::nameOf)
