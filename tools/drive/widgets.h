// Reads what Qt's widgets show.
#pragma once

#include "drive/sight.h"

#include <QWidget>

namespace vorn {

class ListView;

// A caption as it reads on the screen.
std::string withoutAccelerator(QString caption);

// The items of a drop list, the tabs of a sheet or the entries of a menu, with an empty text for those that
// cannot be chosen now.
Texts choicesOf(const QWidget& widget);

ControlSight sightOf(const QWidget& widget);

// What the window shows only in part: a prompt, button, list header or display-only entry that was given too
// little room for its text: only a window as wide as the screen allows may cut one. Each is told by its text.
Texts cutTexts(const QWidget& window);

Texts headersOf(const ListView& list);
// Adds one of the rows at hand to `sight`.
void readRow(const ListView& list, int row, ListSight& sight);

} // namespace vorn
