// The window manager's other half: what each key and click means, and how an entry's text becomes its value.
#include "platform/classes/calendar_window.h"
#include "platform/classes/keys.h"
#include "platform/classes/list_box.h"
#include "platform/classes/window_manager.h"

#include <algorithm>

namespace vorn {
namespace {

using Code = Keystroke::Code;

bool isKind(const Control& control, ControlKind kind)
{
    return control->look.kind == kind;
}

bool holdsUserValue(const Control& control)
{
    return control->field && (control.isTextual() || isKind(control, ControlKind::dropList));
}

// A text's picture says only how wide its entry is drawn: as much may be typed as the field holds.
Picture typingPicture(const Control& entry)
{
    const std::size_t length = entry->look.maxLength;
    return length > 0 ? Picture(fmt::format("@s{}", length)) : entry->look.picture;
}

} // namespace

void WindowManager::takeEvent(const Input& input)
{
    focusWasSelected_ = false;
    if (input.edit && model_->byId(input.edit->control).usable()) {
        typed_ = input.edit;
        model_->setFocus(model_->byId(typed_->control));
    }

    if (input.kind == Input::Kind::close)
        setResponse(Response::cancelled);
    else if (input.kind == Input::Kind::key)
        takeKey(input.key, input.index);
    else if (Control& target = model_->byId(input.control); target.usable())
        takeFieldEvent(target, input);
}

void WindowManager::takeFieldEvent(Control& control, const Input& input)
{
    using enum Input::Kind;
    if (input.kind == press && isKind(control, ControlKind::button)) {
        this->press(control);
        return;
    }
    if (input.kind == scrollAbove || input.kind == scrollBelow) {
        control->list->takeMouse(input);
        return;
    }
    // Leaving an entry accepts it, which may put the control that was clicked out of use.
    const bool staysInEntry = input.kind == focus && &control == model_->focus();
    if (staysInEntry || !acceptTyped() || !control.usable())
        return;

    model_->setFocus(control);
    if (isKind(control, ControlKind::list)) {
        control->list->takeMouse(input);
    } else if (input.kind == choose && isKind(control, ControlKind::sheet)) {
        chooseTab(control->children.at(input.index));
    } else if (input.kind == choose) {
        control.setValue(control->items.empty() ? input.index : control->items.at(input.index).value);
        takeAccepted(control);
    } else if (input.kind == press) {
        const Value ticked = control->items[1].value.as(control.value().type());
        control.setValue(control.value() == ticked ? control->items[0].value : ticked);
        takeAccepted(control);
    } else if (input.kind == pickDate || input.kind == confirmDate) {
        control.setValue(input.date);
        if (input.kind == confirmDate)
            takeEnter(&control);
    }
}

void WindowManager::takeKey(const Keystroke& key, int rowsInSight)
{
    if (takeWindowKey(key))
        return;
    Control* focus = model_->focus();
    if (focus && takeFieldKey(*focus, key, rowsInSight))
        return;
    if (key.code == Code::enter)
        takeEnter(focus);
}

bool WindowManager::takeWindowKey(const Keystroke& key)
{
    const auto pressedByKey = [&](const Control& control) {
        return control.usable() &&
            (key.code == Code::escape ? control->role == Role::cancel : control->key == key);
    };
    if (key.code == Code::none)
        return true;
    if (const auto alert = std::ranges::find(alerts_, key, &Alert::key); alert != alerts_.end())
        alert->action();
    else if (Control* button = model_->find(pressedByKey))
        press(*button);
    else if (key.control && (key.code == Code::tab || key.code == Code::pageUp || key.code == Code::pageDown))
        turnSheet(key.shift || key.code == Code::pageUp ? -1 : 1);
    else if (key.code == Code::tab)
        moveOn(key.shift ? -1 : 1);
    else if (key.code == Code::character && key.alt && !key.control)
        takeAccelerator(key.character);
    else
        return false;
    return true;
}

bool WindowManager::takeFieldKey(Control& focus, const Keystroke& key, int rowsInSight)
{
    const bool vertical = key.code == Code::up || key.code == Code::down;
    if (key == keys::history) {
        takeHistoryKey(focus);
    } else if (key == keys::lookup || (key.alt && key.code == Code::down)) {
        return openListOf(focus);
    } else if (focus->list) {
        // From its locator, a list is worked as if it had the focus, once what was typed has been located.
        if (typed_ && (!acceptTyped() || key.code == Code::enter))
            return true;
        return focus->list->takeKey(key, rowsInSight);
    } else if (vertical && isKind(focus, ControlKind::spin)) {
        stepSpin(focus, key.code == Code::up ? 1 : -1);
    } else if (vertical) {
        moveOn(key.code == Code::up ? -1 : 1);
    } else {
        return false;
    }
    return true;
}

// The button beside the entry, or beside the one whose list fills it too; the items of a drop list.
bool WindowManager::openListOf(Control& focus)
{
    Control* owner = !focus->chosenWith
        ? &focus
        : model_->find([&](const Control& control) { return control->field == focus->chosenWith; });
    if (owner) {
        const auto beside = std::ranges::find_if((*owner)->children, &Control::isSideButton);
        if (beside != (*owner)->children.end())
            return press(*beside);
    }
    unfold_ = isKind(focus, ControlKind::dropList);
    return unfold_;
}

void WindowManager::takeEnter(Control* focus)
{
    if (focus && isKind(*focus, ControlKind::button)) {
        press(*focus);
        return;
    }
    Control* byDefault = model_->find([](const Control& control) {
        return isKind(control, ControlKind::button) && control->look.prominent && control.usable();
    });
    if (!byDefault) {
        moveOn(1);
        return;
    }
    // When the entry needed its list, the user sees what came of the choice before anything is saved.
    const int windowsBefore = context_.windowsOpened();
    if (!acceptTyped() || focusWasSelected_)
        return;
    if (context_.windowsOpened() == windowsBefore)
        press(*byDefault);
    else
        model_->moveFocus(1);
}

void WindowManager::takeAccelerator(std::string_view letter)
{
    const std::vector<Control*> marking = model_->byAccelerator(letter);
    if (marking.empty())
        return;
    Control* target = marking.front();
    // A letter that several controls mark only moves among them.
    const bool pressable = (isKind(*target, ControlKind::button) || isKind(*target, ControlKind::checkBox)) &&
        marking.size() == 1;
    if (!isKind(*target, ControlKind::tab))
        takeFieldEvent(*target, {.kind = pressable ? Input::Kind::press : Input::Kind::focus});
    else if (acceptTyped())
        chooseTab(*target);
}

void WindowManager::takeHistoryKey(Control& focus)
{
    const std::optional<Value> earlier = focus->field ? restoreField(*focus->field) : std::nullopt;
    if (!earlier)
        return;
    typed_.reset();
    focus.setValue(*earlier);
    takeAccepted(focus);
}

void WindowManager::turnSheet(int step)
{
    Control* sheet = model_->nearestSheet();
    if (!sheet || !acceptTyped())
        return;
    auto& tabs = (*sheet)->children;
    const auto count = std::ssize(tabs);
    for (auto turns = step; std::abs(turns) < count; turns += step) {
        if (Control& tab = tabs[(sheet->value().integer() + turns + count) % count]; tab.usable())
            return chooseTab(tab);
    }
}

// The focus goes to the tab's first field, unless it is on the row of tabs itself.
void WindowManager::chooseTab(Control& tab)
{
    if (!tab.usable())
        return;
    model_->bringToFront(tab);
    if (model_->focus() != tab->parent) {
        model_->setFocus(tab);
        model_->moveFocus(1);
    }
}

void WindowManager::stepSpin(Control& spin, int step)
{
    if (!acceptTyped())
        return;
    const Value value = spin.value();
    if (spin->look.picture.kind() != Picture::Kind::date)
        spin.setValue(value.integer() + step);
    else
        spin.setValue(value.blank() ? context_.clock.today() : value.date().plusDays(step));
    typed_ = {spin->look.id, spin->look.picture.format(spin.value())};
}

void WindowManager::moveOn(int step)
{
    if (acceptTyped() && !focusWasSelected_)
        model_->moveFocus(step);
}

bool WindowManager::press(Control& button)
{
    if (!button.usable())
        return false;
    const bool besideTyped = button.isSideButton() && button->parent == model_->focus();
    // A window that only views saves nothing, so what was typed there need not be found.
    const bool closesView = button->role == Role::ok && request_ == Request::view;
    const bool leavesTyped =
        button->role == Role::cancel || button->role == Role::help || besideTyped || closesView;
    if (!leavesTyped && (!acceptTyped() || !button.usable()))
        return true;

    if (button.isSideButton()) {
        takeSideButton(button);
        return true;
    }
    // A list keeps the focus through its own buttons, so that its keys go on working.
    if (button->role == Role::none || button->role == Role::ok)
        model_->setFocus(button);
    if (!takeAccepted(button))
        return true;
    if (button->role == Role::ok)
        takeOk();
    else if (button->role == Role::cancel)
        setResponse(Response::cancelled);
    return true;
}

void WindowManager::takeSideButton(Control& button)
{
    Control& entry = *button->parent;
    model_->setFocus(entry);
    if (const auto typedValue = typed_ ? typingPicture(entry).parse(typed_->text) : std::nullopt)
        entry.setValue(*typedValue);
    const Value before = entry.value();

    bool chosen = false;
    if (button->role == Role::lookup) {
        chosen = entry->lookup->choose(*entry->field);
    } else if (button->role == Role::calendar) {
        entry.setValue(O_CALENDAR(context_, before.date()));
        chosen = entry.value() != before;
    }
    if (chosen) {
        typed_.reset();
        takeAccepted(entry);
    }
    takeAccepted(button);
    // Text that the button did not replace is still to be checked when the user leaves it.
    if (entry.value() != before || focusWasSelected_)
        typed_.reset();
}

// False when the typed text is refused; the entry then keeps both the text and the focus.
bool WindowManager::acceptTyped()
{
    if (!typed_)
        return true;
    Control& entry = model_->byId(typed_->control);
    const std::optional<Value> value = typingPicture(entry).parse(typed_->text);
    if (!value) {
        throwMessage(ErrorMessage::invalidEntry, typingPicture(entry).expectation());
        return false;
    }
    entry.setValue(*value);
    typed_.reset();
    // An action that puts the focus back on the entry has found fault with it, but has kept the value.
    if (takeAccepted(entry))
        return !focusWasSelected_ || model_->focus() != &entry;
    if (model_->focus() == &entry)
        typed_ = {entry->look.id, entry->look.picture.format(entry.value())};
    return false;
}

bool WindowManager::takeAccepted(Control& control)
{
    if (!passesChecks(control))
        return false;
    control.runActions();
    return true;
}

bool WindowManager::passesChecks(Control& control)
{
    if (control->lookup && (control.isRequired() || !control.value().blank())) {
        Field& field = *control->field;
        if (!control->lookup->find(field) && !control->lookup->choose(field))
            return false;
    }
    return std::ranges::all_of(control->checks, [](const Predicate& passes) { return passes(); });
}

// Actions run only for a value that its check replaced: they have run for the others already, and would undo
// what the user did since.
bool WindowManager::acceptAll()
{
    for (Control* declared : model_->controls()) {
        Control& control = *declared;
        if (!holdsUserValue(control) || !control.usable())
            continue;
        const Value before = control.value();
        if (control.isRequired() && before.blank()) {
            refuseMissing(control);
            return false;
        }
        if (!passesChecks(control)) {
            select(control);
            return false;
        }
        if (control.value() != before)
            control.runActions();
    }
    return true;
}

void WindowManager::takeOk()
{
    if (acceptAll() && takeCompleted())
        setResponse(Response::completed);
}

} // namespace vorn
