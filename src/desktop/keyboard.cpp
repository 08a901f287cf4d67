/*
 * Turns Qt key events into the keystrokes that a procedure understands. AccentComposer holds a
 * dead key back until the next real key and merges the two into one letter. keystrokeOf gives an
 * event its code, number or character, and isCommand then judges the result.
 */
#include "desktop/keyboard.h"

#include <map>

namespace vorn {
namespace {

using Code = Keystroke::Code;

const std::map<int, char16_t> combiningAccents = {{Qt::Key_Dead_Grave, u'\u0300'},
    {Qt::Key_Dead_Acute, u'\u0301'}, {Qt::Key_Dead_Circumflex, u'\u0302'}, {Qt::Key_Dead_Tilde, u'\u0303'},
    {Qt::Key_Dead_Diaeresis, u'\u0308'}};

const std::map<int, Code> namedKeys = {{Qt::Key_Tab, Code::tab}, {Qt::Key_Backtab, Code::tab},
    {Qt::Key_Return, Code::enter}, {Qt::Key_Enter, Code::enter}, {Qt::Key_Escape, Code::escape},
    {Qt::Key_Insert, Code::insert}, {Qt::Key_Delete, Code::erase}, {Qt::Key_Backspace, Code::backspace},
    {Qt::Key_Up, Code::up}, {Qt::Key_Down, Code::down}, {Qt::Key_PageUp, Code::pageUp},
    {Qt::Key_PageDown, Code::pageDown}, {Qt::Key_Home, Code::home}, {Qt::Key_End, Code::end}};

bool isModifier(int key)
{
    // AltGr is tested apart because its code lies outside the run from Shift to ScrollLock.
    return (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) || key == Qt::Key_AltGr;
}

} // namespace

std::optional<TypedKey> AccentComposer::compose(const QKeyEvent& event)
{
    // Leaves accent_ alone, so that Shift may come between the accent and a capital: acute, Shift,
    // E still gives É.
    if (isModifier(event.key()))
        return std::nullopt;
    if (const auto dead = combiningAccents.find(event.key()); dead != combiningAccents.end()) {
        accent_ = dead->second;
        return std::nullopt;
    }
    TypedKey typed{event.key(), event.modifiers(), event.text()};
    // Cleared by whatever key follows, so an accent never reaches a second letter.
    const QChar accent = std::exchange(accent_, {});
    if (!accent.isNull() && !typed.text.isEmpty()) {
        const QString accented = (typed.text + accent).normalized(QString::NormalizationForm_C);
        // An acute and e join into é, one unit; an acute and x stay two, and the plain x is kept.
        if (accented.size() == 1)
            typed.text = accented;
    }
    return typed;
}

Keystroke keystrokeOf(const QKeyEvent& event)
{
    const int key = event.key();
    Keystroke stroke{.shift = event.modifiers().testFlag(Qt::ShiftModifier) || key == Qt::Key_Backtab,
        .control = event.modifiers().testFlag(Qt::ControlModifier),
        .alt = event.modifiers().testFlag(Qt::AltModifier)};

    if (const auto named = namedKeys.find(key); named != namedKeys.end()) {
        stroke.code = named->second;
    } else if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
        stroke.code = Code::function;
        stroke.number = key - Qt::Key_F1 + 1;
    } else {
        // With Ctrl held, the event's text may be a control character, so the letter comes from
        // the key code: Ctrl+A gives A. Codes above 0xFFFF do not fit a QChar.
        const bool isChord = (stroke.control || stroke.alt) && key <= 0xFFFF;
        const QString character = isChord ? QString(QChar(key)) : event.text();
        if (!character.isEmpty() && character.front().isPrint()) {
            stroke.code = Code::character;
            stroke.character = character.toStdString();
            // Typed text already carries the shift: Shift and a arrive as A.
            stroke.shift = false;
        }
    }
    return stroke;
}

bool isCommand(const Keystroke& key)
{
    if (key.control && (key.code == Code::pageUp || key.code == Code::pageDown || key.character == "'"))
        return true;
    return key.alt || key.code == Code::tab || key.code == Code::enter || key.code == Code::escape ||
        key.code == Code::function;
}

} // namespace vorn
