// What the program's look adds to Qt's own.
#include "desktop/arrangement.h"
#include "desktop/list_view.h"
#include "desktop/look.h"
#include "desktop/page_view.h"
#include "drive/driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <gmock/gmock.h>

namespace vorn {
namespace {

// How many pixels of the row are in that colour.
int countInRow(QWidget& widget, int row, const QColor& colour)
{
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, row) == colour;
    return count;
}

int middle(QWidget& widget)
{
    return widget.height() / 2;
}

// Every kind of control that the focus can be on, as the windows make them: a user who works by keyboard must
// see where Enter, a letter or F4 goes. Qt draws some of these marks faintly, and others only after the user
// has pressed Tab in that very window, which a window that a procedure moves the focus in never sees.
TEST(Look, MarksTheFocusOnEveryKindOfControlAndOnlyThere)
{
    needQtApplication();
    adoptLook();
    const auto tabs = [] {
        auto* sheet = new QTabWidget;
        sheet->addTab(new QWidget, "&Uno");
        sheet->addTab(new QWidget, "&Dos");
        return sheet;
    };
    const auto tabsRow = [](QWidget& sheet) {
        const QTabBar& bar = *static_cast<QTabWidget&>(sheet).tabBar();
        return bar.mapTo(&sheet, bar.tabRect(0).center()).y();
    };
    const struct {
        const char* kind;
        std::function<QWidget*()> make;
        std::function<int(QWidget&)> row; // that crosses the mark
    } cases[] = {
        {"button", [] { return new QPushButton("&Aceptar"); }, middle},
        {"lookup button", [] { return new QPushButton("..."); }, middle},
        {"check box", [] { return new QCheckBox("&Horizontal"); }, middle},
        {"entry", [] { return new QLineEdit("2025"); }, middle},
        {"drop list",
            [] {
                auto* dropList = new QComboBox;
                dropList->addItems({"Impresora", "Disco"});
                return dropList;
            },
            middle},
        {"list", [] { return new ListView; }, middle},
        {"pages", [] { return new PageView; }, middle},
        {"tabs", tabs, tabsRow},
    };
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    for (const auto& [kind, make, row] : cases) {
        SCOPED_TRACE(kind);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        QWidget* focused = make();
        QWidget* other = make();
        layout->addWidget(focused);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        focused->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(focused->hasFocus() || focused->focusProxy()->hasFocus());

        EXPECT_GE(countInRow(*focused, row(*focused), highlight), 2);
        EXPECT_EQ(countInRow(*other, row(*other), highlight), 0);
    }
}

TEST(Look, FramesAValueThatFollowsAFramedOneInARowButNotADescription)
{
    needQtApplication();
    adoptLook();
    const auto display = [](int id, std::string prompt, std::string text) {
        return ControlState{
            .kind = ControlKind::display, .id = id, .prompt = std::move(prompt), .text = std::move(text)};
    };
    ControlState article{.kind = ControlKind::entry, .id = 5, .prompt = "Articulo :"};
    article.children.push_back(display(6, "", "Arroz blanco por bulto"));
    ControlState period{.kind = ControlKind::row, .id = 2};
    period.children = {display(3, "Periodo Contable :", "2025"), display(4, "", "03")};
    ControlState root{.kind = ControlKind::column, .id = 1};
    root.children = {period, article};

    QWidget window;
    const PlacedControls placed = arrange(root, window);
    const auto framed = [&](int id) {
        return static_cast<QLabel&>(placed.at(id).view->widget()).frameShape() != QFrame::NoFrame;
    };
    EXPECT_TRUE(framed(3));
    EXPECT_TRUE(framed(4)) << "the month stands in a box like its year";
    EXPECT_FALSE(framed(6));
}

} // namespace
} // namespace vorn
