// How wide a list's columns are drawn.
#include "desktop/desktop.h"
#include "desktop/window_stack.h"
#include "drive/driver.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>

#include <gmock/gmock.h>

namespace vorn {
namespace {

// A window of one list, open until Escape.
auto showList(Desktop& desktop, std::vector<ListColumn> columns, std::shared_ptr<ListRows> rows)
{
    return desktop.start([columns = std::move(columns), rows = std::move(rows)](Screen& screen) {
        WindowState window{.id = 1,
            .focus = 2,
            .root = {.id = 1,
                .children = {{.kind = ControlKind::list,
                    .id = 2,
                    .list = ListState{.columns = columns, .rows = rows, .current = 0}}}}};
        while (screen.wait(window).key.code != Keystroke::Code::escape) {
        }
    });
}

TEST(Columns, WidenForTheWiderOfTwoTextsOfTheSameLength)
{
    needQtApplication();
    const std::string narrow(24, 'i');
    const std::string wide(24, 'W');
    auto rows = std::make_shared<ListRows>();
    for (const std::string& text : {narrow, wide})
        rows->push_back(std::make_shared<ListRow>(ListRow{{text, "01"}}));

    Desktop desktop;
    const auto stack = showList(desktop, {{"Nombre", "", "@s30"}, {"Código", "", "@s2"}}, rows);
    Driver driver(stack);
    const auto* list = stack->top()->findChild<QTableView*>();
    EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance(QString::fromStdString(wide)));
    driver.keys("{Escape}");
}

// A list of many codes is as wide as the largest window, and its columns make do with less than the room that
// they keep for longer codes rather than scroll a few pixels.
TEST(Columns, GiveUpTheirSpareRoomRatherThanScroll)
{
    needQtApplication();
    for (const int count : {16, 60}) {
        std::vector<ListColumn> columns;
        Texts cells;
        for (int column = 0; column < count; ++column) {
            columns.push_back({"Código " + std::to_string(column), "", "@s16"});
            cells.push_back("1");
        }
        auto rows = std::make_shared<ListRows>();
        rows->push_back(std::make_shared<ListRow>(ListRow{{cells.begin(), cells.end()}}));

        Desktop desktop;
        const auto stack = showList(desktop, columns, rows);
        Driver driver(stack);
        const auto* list = stack->top()->findChild<QTableView*>();
        int total = 0;
        for (int column = 0; column < count; ++column) {
            const int heading =
                list->fontMetrics().horizontalAdvance(QString::fromStdString(columns[column].header));
            EXPECT_GT(list->columnWidth(column), heading) << column;
            total += list->columnWidth(column);
        }
        EXPECT_EQ(list->horizontalScrollBar()->isVisible(), count == 60) << total;
        driver.keys("{Escape}");
    }
}

// The last column fills the room that the others leave, but a longer value further down widens it past the
// window, and then the list scrolls sideways rather than cut it: at any width of the window, the last
// column's room among them.
TEST(Columns, TheLastWidensPastTheWindowForALongValueFurtherDown)
{
    needQtApplication();
    const std::vector<ListColumn> columns{{"Comprobante", "", "@s20"}, {"Referencia", "", "@s20"},
        {"Documento", "", "@s20"}, {"Fecha", "", "@s10"}, {"Total Debito", "", "@n21.2"},
        {"Total Credito", "", "@n21.2"}};
    auto rows = std::make_shared<ListRows>();
    for (int row = 0; row < 100; ++row) {
        const double total = row == 99 ? 99999999999999.9 : 185000;
        rows->push_back(std::make_shared<ListRow>(
            ListRow{{"CE", "CONTRATO-17", "000001", "03.01.2025", Value(total), Value(total)}}));
    }
    const int last = int(columns.size()) - 1;

    for (int wider = 0; wider < 120; wider += 2) {
        Desktop desktop;
        const auto stack = showList(desktop, columns, rows);
        Driver driver(stack);
        QWidget& window = *stack->top();
        auto* list = window.findChild<QTableView*>();
        window.resize(window.width() + wider, window.height());
        QCoreApplication::processEvents();
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();

        EXPECT_GE(list->columnWidth(last), list->fontMetrics().horizontalAdvance("99,999,999,999,999.90"))
            << "a window " << wider << " pixels wider";
        driver.keys("{Escape}");
    }
}

} // namespace
} // namespace vorn
