// How wide a list's columns are drawn.
#include "desktop/desktop.h"
#include "desktop/window_stack.h"
#include "drive/driver.h"

#include <QTableView>

#include <gmock/gmock.h>

namespace vorn {
namespace {

TEST(Columns, WidenForTheWiderOfTwoTextsOfTheSameLength)
{
    needQtApplication();
    const std::string narrow(24, 'i');
    const std::string wide(24, 'W');
    auto rows = std::make_shared<ListRows>();
    for (const std::string& text : {narrow, wide})
        rows->push_back(std::make_shared<ListRow>(ListRow{{text, "01"}}));

    Desktop desktop;
    const auto stack = desktop.start([&](Screen& screen) {
        WindowState window{.id = 1,
            .focus = 2,
            .root = {.id = 1,
                .children = {{.kind = ControlKind::list,
                    .id = 2,
                    .list = ListState{.columns = {{"Nombre", "", "@s30"}, {"Código", "", "@s2"}},
                        .rows = rows,
                        .current = 0}}}}};
        while (screen.wait(window).key.code != Keystroke::Code::escape) {
        }
    });
    Driver driver(stack);
    const auto* list = stack->top()->findChild<QTableView*>();
    EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance(QString::fromStdString(wide)));
    driver.keys("{Escape}");
}

} // namespace
} // namespace vorn
