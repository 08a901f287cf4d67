#include "desktop/layer.h"

#include <QWidget>
#include <QWindow>

namespace vorn {

void Layer::keepAbove(QWidget* below)
{
    if (!below)
        return;
    widget().setWindowFlag(Qt::Dialog);
    widget().winId(); // makes the window handle
    widget().windowHandle()->setTransientParent(below->windowHandle());
}

} // namespace vorn
