// The vocabulary in which a window is declared: controls bound to fields, and the containers that arrange
// them.
//
//     window("Parámetros",
//         entry(VCT.FCIERRE, "Fecha Cierre :", "@d6.").tip("Fecha de Cierre").calendarButton("?Button3"),
//         row(entry(LOC.ANO, "Período :"), entry(LOC.MES)).enabledWhen([this] { return !running; }),
//         buttons(okButton("&Aceptar"), cancelButton("&Cancelar")));
//
// A control always shows its field as it is now, and its state follows from its conditions: nobody updates,
// enables or redisplays by hand.
#pragma once

#include "platform/runtime/field.h"
#include "platform/runtime/screen.h"

#include <functional>

namespace vorn {

class ListBox;

using Predicate = std::function<bool()>;
using Action = std::function<void()>;

// How an entry is checked against a table, and filled from its selection list.
struct Lookup {
    std::function<bool(const Field&)> find; // whether the table has this value
    std::function<bool(Field&)> choose;     // lets the user pick one into the field; false when cancelled

    // The list is offered, but what is typed stays as typed.
    Lookup unchecked() const
    {
        return {[](const Field&) { return true; }, choose};
    }
};

struct Item {
    Item(const char* text) : text(text), value(text) {}
    Item(std::string text, Value value) : text(std::move(text)), value(std::move(value)) {}

    std::string text;
    Value value;
};

// What a button stands for, to the keys that press it and to the rights that hide it.
enum class Role { none, ok, cancel, help, lookup, calendar, select, insert, change, remove };

// What security has decided about a control. It wins over the control's own conditions for the window's life.
struct Lock {
    bool hidden = false;
    bool disabled = false;
    std::optional<bool> required;
};

class Control {
public:
    explicit Control(ControlKind kind, std::string text = {});
    Control(Control&&) noexcept;
    Control& operator=(Control&&) noexcept;
    ~Control();

    // A control with a field is named after it: ?MCH:CUENTA.
    Control named(std::string_view name) &&;
    Control tip(std::string text) &&;
    Control icon(std::string name) &&;
    // A label or display in large type; the button that Enter presses.
    Control prominent() &&;
    Control stretch(int share) &&;
    // Has the focus when the window opens.
    Control first() &&;
    // Stands to the right, and is hidden and disabled together with this control. A button beside an entry is
    // no tab stop: F4 presses it, and it gets the entry's text before that is checked.
    Control beside(Control other) &&;

    // Several conditions must all hold. Those of a container hold for everything in it.
    Control enabledWhen(Predicate condition) &&;
    Control visibleWhen(Predicate condition) &&;
    Control disabled() &&;
    // OK refuses a required field that is blank, unless it is hidden or disabled.
    Control requiredWhen(Predicate condition) &&;
    Control required() &&;

    // Whether the value will do; on false the focus stays here. Runs when the user has changed the value, and
    // for every usable entry on OK. For a button, whether the press goes on.
    Control check(Predicate condition) &&;
    // What follows from a value that the user changed and the checks passed, from a press, or from a tab
    // being in front when the window opens or coming there later.
    Control onAccept(Action action) &&;
    // A value that is typed, or blank but required, must be found or chosen. With a name, also a "..."
    // button.
    Control lookup(Lookup lookup, std::string_view buttonName = {}) &&;
    Control calendarButton(std::string_view name) &&;
    // An entry that the list of another entry fills too, such as a period's year beside its month: F4 here
    // presses the button beside the entry of `other`.
    Control chosenWith(const Field& other) &&;
    // The key presses this button whenever a click could.
    Control key(Keystroke key, std::string keyName) &&;
    Control as(Role role) &&;
    // Writes to the books, or does whenever `now` holds: the window keeps it from a user who may not change
    // anything in it.
    Control writes(Predicate now = [] { return true; }) &&;
    // Entries and buttons are under per-control security unless they say otherwise; other controls are not.
    Control secured(bool secured) &&;
    // Lets the control say more about itself each time it is drawn: a changing caption, the pages to show.
    Control drawnBy(std::function<void(ControlState&)> draw) &&;

    void add(Control child);
    void add(std::vector<Control> children);

    Value value() const;
    void setValue(const Value& value);
    bool isTextual() const;
    bool enabled() const;
    bool visible() const;
    bool usable() const { return enabled() && visible(); }
    // Whether every tab around it is in front.
    bool inSight() const;
    bool isRequired() const;
    bool isSideButton() const;
    void runActions() const;
    // This control and all within it, in the order declared.
    std::vector<Control*> flattened();

    // The declaration, for the window that runs it.
    struct Declaration {
        ControlState look; // the part that never changes
        Field* field = nullptr;
        Value value; // of a control without a field
        std::vector<Item> items;
        ListBox* list = nullptr; // the list itself, or the one that this entry locates in
        Role role = Role::none;
        bool first = false;
        bool secured = false;
        std::vector<Predicate> enabledWhen;
        std::vector<Predicate> visibleWhen;
        Predicate requiredWhen;
        Predicate writes; // empty for a control that writes nothing
        std::vector<Predicate> checks;
        std::vector<Action> actions;
        std::optional<Lookup> lookup;
        const Field* chosenWith = nullptr;
        Keystroke key;
        std::string keyName;
        std::function<void(ControlState&)> draw;
        Lock lock;
        Control* parent = nullptr;
        std::vector<Control> children;
    };
    Declaration* operator->() { return declaration_.get(); }
    const Declaration* operator->() const { return declaration_.get(); }

private:
    std::unique_ptr<Declaration> declaration_;
};

// Without a picture, a field is shown as its type suggests. A text entry takes as much as its field holds.
Control entry(Field& field, std::string prompt = {}, std::optional<Picture> picture = {});
Control spin(Field& field, std::string prompt = {}, std::optional<Picture> picture = {});
Control display(Field& field, std::string prompt = {}, std::optional<Picture> picture = {});
Control dropList(Field& field, std::string prompt, std::vector<Item> items);
Control checkBox(Field& field, std::string text, Value ticked = 1, Value unticked = 0);
Control progress(Field& percent);
Control label(std::string text);
Control spacer();

Control button(std::string_view name, std::string text, Action action = {});
// ?OK checks every field and completes the window; ?Cancel and ?Close end it cancelled, whatever is half
// typed.
Control okButton(std::string text = "&Aceptar");
Control cancelButton(std::string text = "&Cancelar");
Control closeButton(std::string text = "&Salir");

// A caption without its accelerator mark, and without the colon of a prompt.
std::string plainText(std::string_view caption);

// Each child is a Control, or a vector of them.
template <class... Children>
Control container(ControlKind kind, std::string text, Children&&... children)
{
    Control control(kind, std::move(text));
    (control.add(std::forward<Children>(children)), ...);
    return control;
}

template <class... Children>
Control window(std::string caption, Children&&... children)
{
    return container(ControlKind::column, std::move(caption), std::forward<Children>(children)...);
}

template <class... Children>
Control column(Children&&... children)
{
    return container(ControlKind::column, {}, std::forward<Children>(children)...);
}

template <class... Children>
Control row(Children&&... children)
{
    return container(ControlKind::row, {}, std::forward<Children>(children)...);
}

template <class... Children>
Control buttons(Children&&... children)
{
    return container(ControlKind::buttons, {}, std::forward<Children>(children)...);
}

template <class... Children>
Control group(std::string title, Children&&... children)
{
    return container(ControlKind::group, std::move(title), std::forward<Children>(children)...);
}

template <class... Tabs>
Control sheet(std::string_view name, Tabs&&... tabs)
{
    return container(ControlKind::sheet, {}, std::forward<Tabs>(tabs)...).named(name);
}

template <class... Children>
Control tab(std::string title, Children&&... children)
{
    return container(ControlKind::tab, std::move(title), std::forward<Children>(children)...);
}

} // namespace vorn
