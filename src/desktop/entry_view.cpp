/*
 * A line editor whose text follows the procedure's state until the user types. From then until
 * `takeEdit` collects the text, `draw` leaves it alone. Clicks and spin arrows ask for the focus
 * through `report`. The width and alignment functions at the end also serve the displays.
 */
#include "desktop/entry_view.h"

#include "desktop/keyboard.h"
#include "desktop/look.h"

#include <QApplication>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorn {
namespace {

constexpr int padding = 14;
constexpr int arrowWidth = 16;
constexpr QRgb requiredTint = 0xFFFBE6;

} // namespace

EntryView::EntryView(const ControlState& state) : picture_(state.picture)
{
    setAlignment(alignmentFor(picture_));
    setAcceptDrops(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (state.kind == ControlKind::spin)
        addArrows();
    // Sent for the user's changes but not for `setText`, so drawing does not count as an edit.
    connect(this, &QLineEdit::textEdited, [this] { edited_ = true; });
}

void EntryView::draw(const ControlState& state)
{
    if (std::exchange(required_, state.required) != state.required) {
        // Without a colour set it takes the tint back. The tint leaves out the disabled state,
        // which keeps its usual look.
        QPalette tinted;
        if (required_) {
            tinted.setColor(QPalette::Active, QPalette::Base, requiredTint);
            tinted.setColor(QPalette::Inactive, QPalette::Base, requiredTint);
        }
        setPalette(tinted);
    }
    if (edited_)
        return;

    const QString shown = qt(state.text);
    constexpr int unlimited = 32767;
    // Never less than the text shown, which QLineEdit would cut: a limit of 10 with a text of 12
    // gives 12. Zero means no limit. It is set before the text, or the old limit would apply.
    const int limit = state.maxLength ? int(std::max<qsizetype>(state.maxLength, shown.size())) : unlimited;
    if (limit != maxLength())
        setMaxLength(limit);
    if (shown != text()) {
        setText(shown);
        // Selected, so that typing replaces it; without the focus, a long text shows its start.
        hasFocus() ? selectAll() : setCursorPosition(0);
    }
}

bool EntryView::takeKey(QKeyEvent& key)
{
    using Code = Keystroke::Code;
    const Code code = keystrokeOf(key).code;
    // Held back from the editor, so that the procedure gets them.
    if (code == Code::up || code == Code::down || code == Code::pageUp || code == Code::pageDown)
        return false;
    QApplication::sendEvent(this, &key);
    return key.isAccepted();
}

std::optional<std::string> EntryView::takeEdit()
{
    // Clears the mark, so an edit is handed out once and the next `draw` may set the text again.
    if (!std::exchange(edited_, false))
        return std::nullopt;
    return text().toStdString();
}

QSize EntryView::sizeHint() const
{
    return {widthFor(*this, picture_) + padding + textMargins().right(), QLineEdit::sizeHint().height()};
}

QSize EntryView::minimumSizeHint() const
{
    // Wider entries may shrink to the width of 24 digits when room is short.
    return sizeHint().boundedTo({widthOfDigits(*this, 24), QWIDGETSIZE_MAX});
}

void EntryView::addArrows()
{
    setTextMargins(0, 0, arrowWidth, 0);
    auto* arrows = new QVBoxLayout(this);
    arrows->setContentsMargins(1, 1, 1, 1);
    arrows->setSpacing(0);
    for (const Keystroke::Code code : {Keystroke::Code::up, Keystroke::Code::down}) {
        auto* arrow = new QToolButton;
        arrow->setArrowType(code == Keystroke::Code::up ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRaise(true);
        arrow->setAutoRepeat(true);
        arrow->setCursor(Qt::ArrowCursor);
        arrow->setFixedSize(arrowWidth, (QLineEdit::sizeHint().height() - 2) / 2);
        arrows->addWidget(arrow, 0, Qt::AlignRight);
        connect(arrow, &QToolButton::clicked, [this, code] {
            askForFocus();
            // The focus is asked for first, and the key counts only if the entry has it by then.
            // If the focus stays elsewhere, the value does not change.
            report({.key = {.code = code}}, [this] { return window()->focusWidget() == this; });
        });
    }
}

void EntryView::mousePressEvent(QMouseEvent* event)
{
    askForFocus();
    QLineEdit::mousePressEvent(event);
}

void EntryView::askForFocus()
{
    report({.kind = Input::Kind::focus}, [this] { return window()->focusWidget() != this; });
}

int widthFor(const QWidget& widget, const Picture& picture)
{
    if (picture.kind() != Picture::Kind::text)
        return widthOfDigits(widget, std::clamp(picture.width(), 2, 19));
    constexpr int unknownWidth = 20;
    // A text of unknown width counts as 20 characters. One of 60 gets the larger of 16 capitals
    // plus 4 pixels and 48 digits.
    const int characters = picture.width() > 0 ? picture.width() : unknownWidth;
    // Codes are written in capitals; longer texts mostly are not.
    return std::max(widthOfCapitals(widget, std::clamp(characters, 2, 16)) + 4,
        widthOfDigits(widget, std::min(characters, 48)));
}

Qt::Alignment alignmentFor(const Picture& picture, Alignment alignment)
{
    if (alignment == Alignment::byPicture)
        alignment = picture.kind() == Picture::Kind::number ? Alignment::right : Alignment::left;
    return Qt::AlignVCenter | (alignment == Alignment::right ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace vorn
