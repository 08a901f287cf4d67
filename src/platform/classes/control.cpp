/*
 * Builds the tree of controls that declares a window, and answers questions about its state. The
 * free functions create a control, and the chained methods fill in its declaration and pass it on
 * by move; nothing is drawn or run here. Values come straight from the bound field, or from the
 * declaration when there is none. Enabled, visible and in sight are worked out at each call, by
 * asking the conditions and then walking up through the parents, so those answers take the
 * containers into account only once the parent pointers are set.
 */
#include "platform/classes/control.h"

#include "platform/runtime/text.h"

#include <algorithm>

namespace vorn {
namespace {

// True for an empty list, so a control without conditions is enabled and visible.
bool allHold(const std::vector<Predicate>& conditions)
{
    return std::ranges::all_of(conditions, [](const Predicate& holds) { return holds(); });
}

// A text column 30 wide gets @s30. Types not named here fall through to the date picture.
Picture naturalPicture(const Column& column)
{
    switch (column.type) {
    case Type::text:
        return Picture(fmt::format("@s{}", column.width));
    case Type::integer:
        return "@n-14";
    case Type::real:
        return "@n-21.2";
    default:
        return "@d6.";
    }
}

Control bound(ControlKind kind, Field& field, std::string prompt, std::optional<Picture> picture = {})
{
    Control control(kind);
    control->field = &field;
    control->look.prompt = std::move(prompt);
    control->look.picture = picture ? *picture : naturalPicture(field.column());
    // Decided by the picture in use, given or natural: a text field shown through a picture of
    // another kind gets no length limit here.
    if (control->look.picture.kind() == Picture::Kind::text)
        control->look.maxLength = field.column().width;
    // The name follows from the field, and a later named() replaces it.
    return std::move(control).named("?" + field.name());
}

} // namespace

Control::Control(ControlKind kind, std::string text) : declaration_(std::make_unique<Declaration>())
{
    declaration_->look.kind = kind;
    declaration_->look.text = std::move(text);
    // Only the default; secured() overrides it either way.
    declaration_->secured = kind == ControlKind::entry || kind == ControlKind::button;
}

// A move hands over the declaration and leaves the source without one, so a moved-from control
// must not be used. Parent pointers refer to Control objects, not declarations, so they hold only
// while the tree stays where it is.
Control::Control(Control&&) noexcept = default;
Control& Control::operator=(Control&&) noexcept = default;
Control::~Control() = default;

Control Control::named(std::string_view name) &&
{
    // Kept in upper case: ?Cancel is stored as ?CANCEL.
    declaration_->look.name = upper(name);
    return std::move(*this);
}

Control Control::tip(std::string text) &&
{
    declaration_->look.tip = std::move(text);
    return std::move(*this);
}

Control Control::icon(std::string name) &&
{
    declaration_->look.icon = std::move(name);
    return std::move(*this);
}

Control Control::prominent() &&
{
    declaration_->look.prominent = true;
    return std::move(*this);
}

Control Control::stretch(int share) &&
{
    declaration_->look.stretch = share;
    return std::move(*this);
}

Control Control::first() &&
{
    declaration_->first = true;
    return std::move(*this);
}

Control Control::beside(Control other) &&
{
    // The neighbour becomes a child, which is how it comes to share this control's enabled and
    // visible state.
    add(std::move(other));
    return std::move(*this);
}

Control Control::enabledWhen(Predicate condition) &&
{
    // Conditions add up, whereas requiredWhen() replaces the one before.
    declaration_->enabledWhen.push_back(std::move(condition));
    return std::move(*this);
}

Control Control::visibleWhen(Predicate condition) &&
{
    declaration_->visibleWhen.push_back(std::move(condition));
    return std::move(*this);
}

Control Control::disabled() &&
{
    // Final for the declaration: all conditions must hold, so no later enabledWhen() can enable
    // the control again.
    return std::move(*this).enabledWhen([] { return false; });
}

Control Control::requiredWhen(Predicate condition) &&
{
    declaration_->requiredWhen = std::move(condition);
    return std::move(*this);
}

Control Control::required() &&
{
    return std::move(*this).requiredWhen([] { return true; });
}

Control Control::check(Predicate condition) &&
{
    declaration_->checks.push_back(std::move(condition));
    return std::move(*this);
}

Control Control::onAccept(Action action) &&
{
    declaration_->actions.push_back(std::move(action));
    return std::move(*this);
}

Control Control::lookup(Lookup lookup, std::string_view buttonName) &&
{
    declaration_->lookup = std::move(lookup);
    // The button is a child of the entry and carries only a role; it has no action of its own.
    if (!buttonName.empty())
        add(button(buttonName, "...").as(Role::lookup).tip("Elegir de la lista (F4)"));
    return std::move(*this);
}

Control Control::calendarButton(std::string_view name) &&
{
    return std::move(*this).beside(
        button(name, "").as(Role::calendar).icon("calendar").tip("Calendario (F4)"));
}

Control Control::chosenWith(const Field& other) &&
{
    declaration_->chosenWith = &other;
    return std::move(*this);
}

Control Control::key(Keystroke key, std::string keyName) &&
{
    declaration_->key = std::move(key);
    declaration_->keyName = std::move(keyName);
    return std::move(*this);
}

Control Control::as(Role role) &&
{
    declaration_->role = role;
    return std::move(*this);
}

Control Control::writes(Predicate now) &&
{
    declaration_->writes = std::move(now);
    return std::move(*this);
}

Control Control::secured(bool secured) &&
{
    declaration_->secured = secured;
    return std::move(*this);
}

Control Control::drawnBy(std::function<void(ControlState&)> draw) &&
{
    declaration_->draw = std::move(draw);
    return std::move(*this);
}

void Control::add(Control child)
{
    declaration_->children.push_back(std::move(child));
}

void Control::add(std::vector<Control> children)
{
    for (Control& child : children)
        add(std::move(child));
}

Value Control::value() const
{
    return declaration_->field ? declaration_->field->value() : declaration_->value;
}

void Control::setValue(const Value& value)
{
    if (declaration_->field)
        declaration_->field->set(value);
    else
        declaration_->value = value;
}

bool Control::isTextual() const
{
    return declaration_->look.kind == ControlKind::entry || declaration_->look.kind == ControlKind::spin;
}

bool Control::enabled() const
{
    const Control* parent = declaration_->parent;
    // The lock is tested first, so the conditions of a control that security has disabled are not
    // even asked. A disabled container disables everything within it, at any depth.
    return !declaration_->lock.disabled && allHold(declaration_->enabledWhen) &&
        (!parent || parent->enabled());
}

bool Control::visible() const
{
    const Control* parent = declaration_->parent;
    return !declaration_->lock.hidden && allHold(declaration_->visibleWhen) && (!parent || parent->visible());
}

bool Control::inSight() const
{
    const Control* tab = declaration_->parent;
    if (!tab)
        return true;
    // The parent may be any container, and only a real tab has a sheet to ask. Other containers
    // just pass the question upwards.
    const Control* sheet = (*tab)->look.kind == ControlKind::tab ? (*tab)->parent : nullptr;
    // The sheet's value is the index of its front tab, counted from 0: with value 1, only what
    // lies in the second child is in sight. Tabs are compared by address, and nested sheets must
    // all agree.
    return (!sheet || &(*sheet)->children[sheet->value().integer()] == tab) && tab->inSight();
}

void Control::runActions() const
{
    for (const Action& action : declaration_->actions)
        action();
}

bool Control::isRequired() const
{
    // A decision in the lock wins both ways: false lifts the demand from a field declared
    // required. The condition is evaluated even then, since value_or() takes a computed argument.
    return declaration_->lock.required.value_or(declaration_->requiredWhen && declaration_->requiredWhen());
}

bool Control::isSideButton() const
{
    const Control* parent = declaration_->parent;
    return declaration_->look.kind == ControlKind::button && parent && parent->isTextual();
}

std::vector<Control*> Control::flattened()
{
    // Each control comes before its children. The pointers lead into the tree itself and go stale
    // if controls are moved or children added.
    std::vector<Control*> all{this};
    for (Control& child : declaration_->children)
        std::ranges::copy(child.flattened(), std::back_inserter(all));
    return all;
}

Control entry(Field& field, std::string prompt, std::optional<Picture> picture)
{
    return bound(ControlKind::entry, field, std::move(prompt), picture);
}

Control spin(Field& field, std::string prompt, std::optional<Picture> picture)
{
    return bound(ControlKind::spin, field, std::move(prompt), picture);
}

Control display(Field& field, std::string prompt, std::optional<Picture> picture)
{
    return bound(ControlKind::display, field, std::move(prompt), picture);
}

Control dropList(Field& field, std::string prompt, std::vector<Item> items)
{
    Control control = bound(ControlKind::dropList, field, std::move(prompt));
    control->items = std::move(items);
    return control;
}

Control checkBox(Field& field, std::string text, Value ticked, Value unticked)
{
    Control control = bound(ControlKind::checkBox, field, {});
    control->look.text = std::move(text);
    // The order matters to whoever reads the items: unticked is item 0, ticked is item 1.
    control->items = {{"", std::move(unticked)}, {"", std::move(ticked)}};
    return control;
}

Control progress(Field& percent)
{
    return bound(ControlKind::progress, percent, {});
}

Control label(std::string text)
{
    return Control(ControlKind::label, std::move(text));
}

Control spacer()
{
    return Control(ControlKind::spacer);
}

Control button(std::string_view name, std::string text, Action action)
{
    Control control = Control(ControlKind::button, std::move(text)).named(name);
    // An empty action is left out, because runActions() calls each one and an empty std::function
    // throws when called.
    return action ? std::move(control).onAccept(std::move(action)) : std::move(control);
}

Control okButton(std::string text)
{
    return button("?OK", std::move(text)).as(Role::ok).prominent().icon("Aceptar.ICO");
}

Control cancelButton(std::string text)
{
    return button("?Cancel", std::move(text)).as(Role::cancel).icon("cancelar.ico");
}

Control closeButton(std::string text)
{
    return button("?Close", std::move(text)).as(Role::cancel).icon("Exits.ico");
}

std::string plainText(std::string_view caption)
{
    // "&Fecha Cierre :" is cut after its last character that is neither space nor colon, then
    // loses the mark: "Fecha Cierre". For a caption of only spaces and colons the search gives
    // npos, and npos + 1 wraps to 0, leaving an empty text.
    return replaceAll(trim(caption.substr(0, caption.find_last_not_of(" :") + 1)), "&", "");
}

} // namespace vorn
