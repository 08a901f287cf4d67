// What becomes of clicks made while a procedure is busy, seen from the procedure's side of the screen.
#include "desktop/list_view.h"
#include "desktop/window_stack.h"
#include "drive/driver.h"

#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include <semaphore>

namespace vorn {
namespace {

using Kind = Input::Kind;

// Each call makes new row objects but keeps the same control ids, so a state built again differs
// from the last only in its texts.
WindowState listOf(const Texts& texts)
{
    auto rows = std::make_shared<ListRows>();
    for (const std::string& text : texts)
        rows->push_back(std::make_shared<ListRow>(ListRow{{text}}));
    return {.id = 1,
        .focus = 2,
        .root = {.id = 1,
            .children = {
                {.kind = ControlKind::list,
                    .id = 2,
                    .list = ListState{.columns = {{"Texto", "", "@s10"}}, .rows = rows, .current = 0}},
                {.kind = ControlKind::button, .id = 3, .text = "Borrar"},
            }}};
}

class Busy : public testing::Test {
protected:
    using Work = std::function<void(Screen&, WindowState&)>;

    // Qt needs its application object before the first widget is made.
    static void SetUpTestSuite() { needQtApplication(); }

    // The user clicks the second row and the button, and presses Escape, all while the procedure does `work`.
    std::vector<Kind> inputsAfter(const Work& work)
    {
        std::vector<Kind> inputs;
        // Keeps the procedure busy until both clicks are made; without it the work could be over
        // before them.
        std::binary_semaphore clicked{0};
        const auto stack = desktop.start([&](Screen& screen) {
            WindowState window = listOf({"a", "b"});
            screen.wait(window);
            clicked.acquire();
            work(screen, window);
            // Collects what reaches the procedure after the work; Escape ends the loop and is not
            // recorded.
            for (Input input; (input = screen.wait(window)).key.code != Keystroke::Code::escape;)
                inputs.push_back(input.kind);
        });
        Driver driver(stack);

        QWidget* window = stack->top();
        const auto* list = window->findChild<QTableView*>();
        // F5 ends the first wait, so the clicks that follow find the procedure busy.
        QTest::keyPress(window, Qt::Key_F5);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, {5, list->rowViewportPosition(1) + 5});
        QTest::mouseClick(window->findChild<QPushButton*>(), Qt::LeftButton);
        clicked.release();
        // One Escape ends the loop; the other is there for work that shows a message first.
        driver.keys("{Escape}{Escape}");
        return inputs;
    }

    Desktop desktop;
};

TEST_F(Busy, ClicksWaitTheirTurn)
{
    EXPECT_THAT(inputsAfter([](Screen&, WindowState& window) {
        // The list grows, but its second row is still b and the button is unchanged, so both
        // clicks arrive, in order.
        window = listOf({"a", "b", "c"});
    }),
        testing::ElementsAre(Kind::clickRow, Kind::press));
}

TEST_F(Busy, ClicksAreDroppedWhenWhatTheyAimedAtHasChanged)
{
    // Three ways to void the clicks: another text in the clicked row, a disabled window, and a
    // message shown in between.
    const Work changes[] = {
        [](Screen&, WindowState& window) {
            // The second row is now c instead of b. The press of the button is dropped too, though
            // the button itself is the same.
            window = listOf({"b", "c"});
        },
        [](Screen&, WindowState& window) { window.root.enabled = false; },
        [](Screen& screen, WindowState&) { screen.message({}); },
    };
    for (const Work& change : changes)
        EXPECT_THAT(inputsAfter(change), testing::IsEmpty());
}

} // namespace
} // namespace vorn
