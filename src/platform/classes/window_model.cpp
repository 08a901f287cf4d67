/*
 * Holds an open window's controls as a tree, with a flat list of pointers into it, and builds from
 * them the state that the screen draws. The constructor numbers the list from 1, so a control's id
 * less one is its index; moving the focus and ordering accelerators rely on that. A sheet's value
 * is the index of its front tab, and changing it through `bringToFront` also runs that tab's
 * actions. Drawing works on copies of each control's look, so it leaves the declared looks as they
 * are.
 */
#include "platform/classes/window_model.h"

#include "platform/classes/list_box.h"
#include "platform/classes/translator_class.h"
#include "platform/runtime/text.h"

#include <algorithm>

namespace vorn {
namespace {

int indexInSheet(const Control& tab)
{
    // The index comes from the address, so `tab` must be the very element in its parent's
    // children, never a copy, and its parent link must be set.
    return static_cast<int>(&tab - (*tab->parent)->children.data());
}

bool takesFocus(const Control& control)
{
    switch (control->look.kind) {
    case ControlKind::sheet:
        // A sheet with a single tab has nothing to turn.
        return control->children.size() > 1;
    case ControlKind::button:
        return !control.isSideButton();
    case ControlKind::entry:
    case ControlKind::spin:
    case ControlKind::dropList:
    case ControlKind::checkBox:
    case ControlKind::list:
    case ControlKind::calendar:
    case ControlKind::pages:
        return true;
    default:
        return false;
    }
}

bool isTabStop(const Control& control)
{
    return takesFocus(control) && control.usable() && control.inSight();
}

bool marksLetter(std::string_view caption, std::string_view letter)
{
    const auto mark = caption.find('&');
    return mark != caption.npos && equalsIgnoringCase(left(caption.substr(mark + 1), 1), letter);
}

// -1 when the control's value is none of its items'.
int chosenItem(const Control& control)
{
    const Value value = control.value();
    const auto& items = control->items;
    // Items are compared in the type of the control's value, so one stated in another type can
    // still match; among duplicates the first wins.
    const auto found =
        std::ranges::find_if(items, [&](const Item& item) { return item.value.as(value.type()) == value; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void showValue(const Control& control, ControlState& state)
{
    switch (state.kind) {
    case ControlKind::display:
    case ControlKind::entry:
    case ControlKind::spin:
        state.text = state.picture.format(control.value());
        break;
    case ControlKind::dropList:
        for (const Item& item : control->items)
            state.items.push_back(item.text);
        state.value = chosenItem(control);
        state.text = state.value < 0 ? "" : state.items[state.value];
        break;
    case ControlKind::checkBox:
        // The second item means checked. With items N and Y, Y is index 1 and checks the box; N at
        // 0 and an unlisted value at -1 both leave it clear.
        state.value = chosenItem(control) == 1;
        break;
    case ControlKind::sheet:
    case ControlKind::progress:
    case ControlKind::pages:
        state.value = static_cast<int>(control.value().integer());
        break;
    case ControlKind::calendar:
        state.date = control.value().date();
        break;
    case ControlKind::list:
        state.list = control->list->state();
        break;
    default:
        break;
    }
}

ControlState stateOf(const Control& control, const std::optional<Input::Edit>& typed)
{
    ControlState state = control->look;
    state.enabled = control.enabled();
    state.visible = control.visible();
    state.required = control.isRequired();
    showValue(control, state);
    // Must follow `showValue`, which would overwrite the typed text with the formatted value.
    if (typed && typed->control == state.id)
        state.text = typed->text;
    // Has the last word on the control's own state, but runs before the children are added to it.
    if (control->draw)
        control->draw(state);
    for (const Control& child : control->children)
        state.children.push_back(stateOf(child, typed));
    return state;
}

} // namespace

// `controls_` points into `root_`, so `root_` must be initialized first and the tree must not gain
// or lose controls afterwards.
WindowModel::WindowModel(Control root, const TranslatorClass& translator)
    : root_(std::move(root)), controls_(root_.flattened())
{
    int id = 0;
    for (Control* declared : controls_) {
        Control& control = *declared;
        control->look.id = ++id;
        for (std::string* text : {&control->look.prompt, &control->look.text, &control->look.tip})
            *text = translator.translate(*text);
        for (Control& child : control->children)
            child->parent = &control;
    }
    // A pass of its own, so that every id, text and parent link is in place before any action
    // runs. The first tab needs it because `bringToFront` runs actions only when the tab changes.
    for (Control* control : controls_) {
        if ((*control)->look.kind == ControlKind::tab && indexInSheet(*control) == 0)
            control->runActions();
    }
}

Control* WindowModel::find(std::string_view name) const
{
    return find([wanted = upper(name)](const Control& control) { return control->look.name == wanted; });
}

Control* WindowModel::find(const std::function<bool(const Control&)>& wanted) const
{
    const auto found =
        std::ranges::find_if(controls_, [&](const Control* control) { return wanted(*control); });
    return found == controls_.end() ? nullptr : *found;
}

void WindowModel::setFocus(Control& control)
{
    for (Control* around = control->parent; around; around = (*around)->parent) {
        if ((*around)->look.kind == ControlKind::tab)
            bringToFront(*around);
    }
    // Set after the tabs' actions have run, so it overrides any focus they chose.
    focus_ = &control;
}

void WindowModel::moveFocus(int step)
{
    const int count = static_cast<int>(controls_.size());
    int position = focus_ ? (*focus_)->look.id - 1 : 0;
    focus_ = nullptr;
    for (int tried = 0; tried < count && !focus_; ++tried) {
        // Adding `count` keeps a backward step from going negative: from 0 of 5, -1 gives 4. The
        // last try is the starting control itself, so a lone tab stop keeps the focus; with no
        // stop at all it stays null.
        position = (position + step + count) % count;
        if (isTabStop(*controls_[position]))
            focus_ = controls_[position];
    }
}

void WindowModel::settleFocus()
{
    if (!focus_)
        focus_ = find([](const Control& control) { return control->first; });
    if (!focus_ || !isTabStop(*focus_))
        moveFocus(1);
}

void WindowModel::bringToFront(Control& tab)
{
    Control& sheet = *tab->parent;
    if (sheet.value().integer() == indexInSheet(tab))
        return;
    // Set before the actions run, so that they already find this tab in front.
    sheet.setValue(indexInSheet(tab));
    tab.runActions();
}

Control* WindowModel::nearestSheet() const
{
    const auto turns = [](const Control& control) {
        return control->look.kind == ControlKind::sheet && isTabStop(control);
    };
    // Starts at the focus itself, which may be a sheet, and passes over a sheet with one tab in
    // favour of one further out.
    for (Control* around = focus_; around; around = (*around)->parent) {
        if (turns(*around))
            return around;
    }
    return find(turns);
}

std::vector<Control*> WindowModel::byAccelerator(std::string_view letter) const
{
    std::vector<Control*> marking = controls_;
    // The focus's id is the index just after it. With five controls and focus on id 2 the order
    // becomes 3, 4, 5, 1, 2, so the focused control comes last.
    std::ranges::rotate(marking, marking.begin() + (focus_ ? (*focus_)->look.id : 0));
    std::erase_if(marking, [&](const Control* candidate) {
        const Control& control = *candidate;
        const bool marked =
            marksLetter(control->look.prompt, letter) || marksLetter(control->look.text, letter);
        const bool acts = takesFocus(control) || control->look.kind == ControlKind::tab;
        return !(marked && acts && control.usable() && control.inSight());
    });
    return marking;
}

ControlState WindowModel::state(const std::optional<Input::Edit>& typed) const
{
    return stateOf(root_, typed);
}

} // namespace vorn
