// Qt's key events: kept for later, composed with the accent before them, and put in the procedure's terms.
#pragma once

#include "platform/runtime/screen.h"

#include <QKeyEvent>

namespace vorn {

struct TypedKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// The input method composes accents only while an entry has the focus, which it may not have yet when the
// user types ahead.
class AccentComposer {
public:
    // Nothing for a dead key or a bare modifier.
    std::optional<TypedKey> compose(const QKeyEvent& event);

private:
    QChar accent_;
};

// Its code is `none` for a key that means nothing to a procedure.
Keystroke keystrokeOf(const QKeyEvent& event);

// Whether the key goes to the procedure whichever widget has the focus.
bool isCommand(const Keystroke& key);

} // namespace vorn
