/*
 * Builds the layers that put one question to the user: boxes on QMessageBox and a popup menu on
 * QMenu. The factories at the end make the layer, add its buttons or items and tie them to the
 * callback; the caller owns the result and opens it. Neither opening call waits for the user. Keys
 * come in through takeKey, and dismiss also ends in an answer, so the callback hears of a layer
 * that was closed without a choice.
 */
#include "desktop/boxes.h"

#include "desktop/look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace vorn {
namespace {

QMessageBox::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::information:
    case MessageIcon::application:
        return QMessageBox::Information;
    case MessageIcon::question:
        return QMessageBox::Question;
    case MessageIcon::exclamation:
        return QMessageBox::Warning;
    case MessageIcon::stop:
        return QMessageBox::Critical;
    case MessageIcon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

// The same mapping adds a button and later finds it again as the default or escape button. The
// name becomes the object name and does not depend on the text Qt shows.
std::pair<QMessageBox::StandardButton, const char*> standardAndName(Button button)
{
    switch (button) {
    case Button::yes:
        return {QMessageBox::Yes, "Yes"};
    case Button::no:
        return {QMessageBox::No, "No"};
    case Button::cancel:
        return {QMessageBox::Cancel, "Cancel"};
    case Button::ok:
        break;
    }
    return {QMessageBox::Ok, "OK"};
}

// Cancel if it is offered, else No, else the first: Yes and No give No, a lone OK gives OK. The
// list must not be empty.
Button answerToEscape(const std::vector<Button>& buttons)
{
    for (const Button button : {Button::cancel, Button::no}) {
        if (std::ranges::count(buttons, button))
            return button;
    }
    return buttons.front();
}

class Box : public QMessageBox, public Layer {
public:
    Box(const std::string& text, const std::string& caption, MessageIcon icon)
    {
        // Otherwise Qt could take a text with angle brackets for markup.
        setTextFormat(Qt::PlainText);
        setText(qt(text));
        setWindowTitle(qt(caption));
        setIcon(iconOf(icon));
        setModal(false);
    }

    // The signal is one for the whole box, so each button has a connection that lets through its
    // own click alone.
    void offer(QPushButton* button, const char* name, std::function<void()> answer)
    {
        button->setObjectName(name);
        connect(this, &QMessageBox::buttonClicked, [button, answer](QAbstractButton* clicked) {
            if (clicked == button)
                answer();
        });
    }

    QWidget& widget() override { return *this; }
    // A real click, so that a dismissal gives the same answer as Escape. The factories must have
    // set the escape button by then.
    void dismiss() override { escapeButton()->click(); }

    void open(QWidget* below) override
    {
        keepAbove(below);
        show();
    }

    // Qt would animate some of these clicks, and the keys typed meanwhile would be lost.
    void takeKey(QKeyEvent& key) override
    {
        if (QAbstractButton* button = buttonFor(key))
            button->click();
        else
            QApplication::sendEvent(focusWidget(), &key);
    }

private:
    // Null means that the key belongs to the focused widget. Space and Enter press the focused
    // button, or the default one when the focus is not on a button.
    QAbstractButton* buttonFor(const QKeyEvent& key) const
    {
        if (key.key() == Qt::Key_Escape)
            return escapeButton();
        if (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
            return focused ? focused : defaultButton();
        }
        // Only the key of the shortcut is compared, not its modifiers, so a button with Alt+S is
        // also pressed by a plain S.
        for (QAbstractButton* button : buttons()) {
            if (!button->shortcut().isEmpty() && button->shortcut()[0].key() == key.key())
                return button;
        }
        return nullptr;
    }
};

class Menu : public QMenu, public Layer {
public:
    Menu(const std::vector<PopupItem>& items, std::function<void(std::optional<int>)> answer)
        : answer_(std::move(answer))
    {
        setObjectName("?POPUP");
        for (const PopupItem& item : items)
            addAction(qt(item.text))->setEnabled(item.enabled);
        // Every item adds one action, disabled ones too, so the action's index is the item's
        // index.
        connect(this, &QMenu::triggered, [this](QAction* item) { answerOnce(actions().indexOf(item)); });
        // Queued, because a menu hides before it tells what was chosen.
        connect(
            this, &QMenu::aboutToHide, this, [this] { dismiss(); }, Qt::QueuedConnection);
    }

    QWidget& widget() override { return *this; }
    void dismiss() override { answerOnce(std::nullopt); }

    void open(QWidget* below) override
    {
        // Without the mouse over the window below, the menu opens at that window's centre. The
        // geometry is compared with a screen position, so `below` must be a top-level window.
        const bool pointedAt = !below || below->geometry().contains(QCursor::pos());
        popup(pointedAt ? QCursor::pos() : below->geometry().center());
    }

    void takeKey(QKeyEvent& key) override
    {
        QApplication::sendEvent(this, &key);
        // If the key closed the menu without a choice, this answers at once; after a choice it
        // finds the answer already given.
        if (isHidden())
            dismiss();
    }

private:
    // Empties `answer_` before the call, so a second call does nothing: choosing item 2 answers 2,
    // and the queued dismissal that follows is silent. The local copy also keeps the function
    // alive while it runs.
    void answerOnce(std::optional<int> item)
    {
        if (const auto answer = std::exchange(answer_, nullptr))
            answer(item);
    }

    std::function<void(std::optional<int>)> answer_;
};

} // namespace

std::unique_ptr<Layer> messageBox(const Message& message, std::function<void(Button)> answer)
{
    auto box = std::make_unique<Box>(message.text, message.caption, message.icon);
    for (const Button button : message.buttons) {
        const auto [standard, name] = standardAndName(button);
        box->offer(box->addButton(standard), name, [answer, button] { answer(button); });
    }
    // The first button is read even when a default is given, so the message needs at least one
    // button.
    box->setDefaultButton(standardAndName(message.defaultButton.value_or(message.buttons.front())).first);
    box->setEscapeButton(standardAndName(answerToEscape(message.buttons)).first);
    return box;
}

std::unique_ptr<Layer> stopBox(const std::string& text, std::function<void(bool)> answer)
{
    auto box = std::make_unique<Box>(text, "Error inesperado", MessageIcon::stop);
    QPushButton* goOn = box->addButton("Continuar", QMessageBox::AcceptRole);
    box->offer(goOn, "Continue", [answer] { answer(true); });
    box->offer(box->addButton("Terminar", QMessageBox::RejectRole), "Quit", [answer] { answer(false); });
    // Continuar is both default and escape button, so Escape and dismiss answer true; only
    // Terminar answers false.
    box->setDefaultButton(goOn);
    box->setEscapeButton(goOn);
    return box;
}

std::unique_ptr<Layer> popupMenu(
    const std::vector<PopupItem>& items, std::function<void(std::optional<int>)> answer)
{
    return std::make_unique<Menu>(items, std::move(answer));
}

} // namespace vorn
