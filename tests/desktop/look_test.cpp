// What the program's look adds to Qt's own.
#include "desktop/look.h"
#include "drive/driver.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <gmock/gmock.h>

namespace vorn {
namespace {

TEST(Look, FramesTheButtonThatHasTheFocusAndOnlyThatOne)
{
    needQtApplication();
    adoptLook();
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* focused = new QPushButton("&Aceptar");
    auto* other = new QPushButton("&Cancelar");
    layout->addWidget(focused);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    focused->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(focused->hasFocus());

    const std::string highlight = QApplication::palette().color(QPalette::Highlight).name().toStdString();
    const auto leftEdge = [](QPushButton* button) {
        const QImage image = button->grab().toImage();
        return image.pixelColor(1, image.height() / 2).name().toStdString();
    };
    EXPECT_EQ(leftEdge(focused), highlight);
    EXPECT_NE(leftEdge(other), highlight);
}

} // namespace
} // namespace vorn
