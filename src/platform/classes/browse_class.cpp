// The list's controls, and what the user does with them. Reading the rows is in browse_rows.cpp.
#include "platform/classes/browse_class.h"

#include "platform/runtime/text.h"

#include <algorithm>

namespace vorn {
namespace {

// Keys sort by their bytes, but nobody minds capitals when looking for a name.
std::vector<std::string> spellings(const std::string& typed)
{
    // For "ana" this gives "ana", "Ana" and "ANA". initial.size() is in bytes, so an initial that
    // takes several bytes is replaced whole.
    const std::string_view initial = left(typed, 1);
    return {typed, upper(initial) + typed.substr(initial.size()), upper(typed)};
}

} // namespace

BrowseClass::BrowseClass(WindowManager& window, FileManager& file) : ViewManager(file), window_(window)
{
    window.addItem(*this);
}

BrowseClass::~BrowseClass() = default;

// The name is kept because ask() and the locators return the focus to the list by it.
Control BrowseClass::list(std::string_view name, std::vector<BrowseColumn> columns)
{
    name_ = name;
    columns_ = std::move(columns);
    std::vector<ListColumn> headers;
    for (const BrowseColumn& column : columns_)
        headers.push_back({column.header, column.group, column.picture, column.cells, column.heading});
    return declare(name, std::move(headers));
}

// Typed text is dropped because it was meant for the locator of the previous tab. With readUnder_
// unset only the order changes, and no rows are read.
Control BrowseClass::sorting(const Key& key, Control tab)
{
    return std::move(tab).onAccept([this, key] {
        setOrder(key);
        typedInList_.clear();
        if (readUnder_)
            resetFromFile();
    });
}

// The entry keeps a reference to the field, which must therefore outlive the window's controls.
// Text entries accept no more than the column can hold.
Control BrowseClass::locator(const Field& field, std::string prompt, Picture picture)
{
    Control entry = locator("?" + field.name(), std::move(prompt), picture,
        [this, &field](const Value& sought) { seek(field, sought); });
    if (picture.kind() == Picture::Kind::text)
        entry->look.maxLength = field.column().width;
    return entry;
}

Control BrowseClass::locator(
    std::string_view name, std::string prompt, Picture picture, std::function<void(const Value&)> seek)
{
    // Registered by name so that locateTyped() can find the entry when the user types in the list
    // instead of in the entry.
    locators_.push_back({std::string(name), seek});
    Control entry(ControlKind::entry);
    entry->look.prompt = std::move(prompt);
    entry->look.picture = picture;
    entry->list = this;
    // The lambda outlives the string_view, so it takes its own copy of the name.
    return std::move(entry).named(name).onAccept([this, name = std::string(name), seek] {
        typedInList_.clear();
        seek(window_.control(name).value());
        window_.select(window_.control(name_));
    });
}

// Hidden unless the window was opened to select, whereas the permanent button stays in view and is
// merely disabled.
Control BrowseClass::selectButton(std::string_view name, std::string text)
{
    return permanentSelectButton(name, std::move(text)).visibleWhen([this] {
        return window_.request() == Request::select;
    });
}

Control BrowseClass::permanentSelectButton(std::string_view name, std::string text)
{
    // The buffer as it is when the button is declared, before the list moves through the file.
    // kill() puts it back if nothing is chosen.
    callersRow_ = file().buffer().values();
    buttons_.emplace_back(Role::select, name);
    return button(name, std::move(text),
        [this] {
            // Emptiness is tested after the reset, since the rows may have gone since the button
            // was enabled.
            reset(false);
            window_.setResponse(empty() ? Response::none : Response::completed);
        })
        .as(Role::select)
        .icon("Aceptar.ICO")
        .enabledWhen([this] { return window_.request() == Request::select && !empty(); });
}

Control BrowseClass::insertButton(std::string_view name, std::string text)
{
    return updateButton(name, std::move(text), Role::insert, Request::insert).icon("A.ICO");
}

Control BrowseClass::changeButton(std::string_view name, std::string text)
{
    return updateButton(name, std::move(text), Role::change, Request::change).icon("c.ico");
}

Control BrowseClass::deleteButton(std::string_view name, std::string text)
{
    return updateButton(name, std::move(text), Role::remove, Request::remove).icon("b.ico");
}

// Inserting works on an empty list; changing and deleting need a row. All of them need an update
// procedure and a window not opened just to view.
Control BrowseClass::updateButton(std::string_view name, std::string text, Role role, Request request)
{
    buttons_.emplace_back(role, name);
    return button(name, std::move(text), [this, request] { ask(request); })
        .as(role)
        .enabledWhen([this, request] {
            return update_ && window_.request() != Request::view && (request == Request::insert || !empty());
        });
}

// Null when the list declared no button for the role.
Control* BrowseClass::buttonFor(Role role) const
{
    const auto found = std::ranges::find(buttons_, role, &std::pair<Role, std::string>::first);
    return found == buttons_.end() ? nullptr : &window_.control(found->second);
}

bool BrowseClass::press(Role role)
{
    Control* button = buttonFor(role);
    return button && window_.press(*button);
}

// Runs the update procedure on a cleared buffer for an insert, or on a freshly read row for a
// change or a delete, then brings the list up to date.
void BrowseClass::ask(Request request)
{
    window_.reset();
    window_.select(window_.control(name_));
    typedInList_.clear();
    if (request == Request::insert) {
        // Clearing comes first, or it would wipe the values primeRanges() puts in for the list's
        // limits.
        file().buffer().clear();
        primeRanges();
    } else if (const auto fresh = empty() ? std::nullopt : reread(rows_[current()])) {
        loadRow(*fresh);
    } else {
        window_.throwMessage(ErrorMessage::rowGone);
        return resetFromFile();
    }

    // After a completed insert or change the buffer holds the saved row, and the list is placed by
    // it. After a delete or a cancelled form it does not, so the file decides.
    if (update_(request) == Response::completed && request != Request::remove)
        resetFromBuffer();
    else
        resetFromFile();
}

bool BrowseClass::takeKey(const Keystroke& key, int rowsInSight)
{
    using enum Keystroke::Code;
    // Successive characters build one search: "1", "1", "0" look for "1", "11" and "110". Another
    // key ends it, so the next character starts afresh.
    if ((key.code == character && !key.control) || key.code == backspace) {
        locateTyped(key);
        return true;
    }
    typedInList_.clear();
    switch (key.code) {
    case enter:
        // Enter chooses where a select button takes the press, and otherwise opens the row for
        // change.
        return press(Role::select) || press(Role::change);
    case insert:
        return press(Role::insert);
    case erase:
        return press(Role::remove);
    default:
        return ListBox::takeKey(key, rowsInSight);
    }
}

void BrowseClass::takeMouse(const Input& input)
{
    typedInList_.clear();
    // The base class handles the click first, so that the double click and the menu act on the row
    // it leaves current.
    ListBox::takeMouse(input);
    switch (input.kind) {
    case Input::Kind::doubleClickRow:
        takeKey({.code = Keystroke::Code::enter}, 0);
        break;
    case Input::Kind::popupOnRow:
        showPopup();
        break;
    case Input::Kind::scrollAbove:
        extend(Direction::backwards);
        break;
    case Input::Kind::scrollBelow:
        extend(Direction::forwards);
        break;
    default:
        break;
    }
}

// A user from whom any of the list's actions is withheld gets no menu at all.
void BrowseClass::showPopup()
{
    // Comes before the buttons are examined, so that their visible and enabled states are up to
    // date.
    window_.reset();
    std::vector<Control*> offered;
    std::vector<PopupItem> items;
    for (const Role role : {Role::select, Role::insert, Role::change, Role::remove}) {
        Control* button = buttonFor(role);
        if (button && (*button)->lock.hidden)
            return;
        // offered and items grow together, so the index of the chosen item finds its button.
        // Disabled buttons are listed too and keep their place.
        if (button && button->visible()) {
            offered.push_back(button);
            items.push_back({(*button)->look.text, button->enabled()});
        }
    }
    if (items.empty())
        return;
    window_.redraw();
    if (const auto chosen = window_.runtime().screen.popup(items))
        window_.press(*offered.at(*chosen));
}

// Uses the first locator whose entry is usable and in sight, normally that of the open tab, and
// falls back on stepTo() when there is none.
void BrowseClass::locateTyped(const Keystroke& key)
{
    const auto locator = std::ranges::find_if(locators_, [this](const Locator& candidate) {
        const Control& entry = window_.control(candidate.name);
        return entry.usable() && entry.inSight();
    });
    if (locator == locators_.end())
        return stepTo(key.character);

    if (key.code == Keystroke::Code::character)
        typedInList_ += key.character;
    else if (!typedInList_.empty())
        typedInList_ = left(typedInList_, characterCount(typedInList_) - 1);
    Control& entry = window_.control(locator->name);
    const Picture& picture = entry->look.picture;
    const bool anyText = picture.kind() == Picture::Kind::text;
    // Text the picture cannot parse yet moves nothing but is kept for the next key. Trailing
    // spaces are left out of the search only, so "SAN " can still grow into "SAN J".
    if (const auto sought = anyText ? Value(clip(typedInList_)) : picture.parse(typedInList_)) {
        entry.setValue(*sought);
        locator->seek(*sought);
    }
}

// Repeating a character walks through the rows that begin with it and then returns to the first.
// Among Alba, Ana and Beto, "A" on Alba goes to Ana, and "A" again meets Beto and seeks back to
// Alba.
void BrowseClass::stepTo(const std::string& character)
{
    if (!stepField_ || empty() || character.empty())
        return;
    const auto begins = [&] { return equalsIgnoringCase(left(stepField_->value().text(), 1), character); };
    loadCurrent();
    if (begins()) {
        moveBy(1);
        loadCurrent();
        if (begins())
            return;
    }
    seek(*stepField_, character);
}

void BrowseClass::seek(const Field& field, const Value& sought)
{
    window_.reset();
    Value start = sought;
    if (field.column().type == Type::text) {
        const std::size_t position = file().buffer().layout().position(field.column().name);
        for (const std::string& spelling : spellings(sought.text())) {
            const std::vector<Row> found = locate(field, spelling, 1);
            // locate() may return a row that merely follows the text, so the match is tested. When
            // no spelling matches, the list is shown from the text as typed.
            if (!found.empty() && found[0][position].text().starts_with(spelling)) {
                start = spelling;
                break;
            }
        }
    }
    showFrom(locate(field, start, pageSize()), false);
}

// callersRow_ is set only if a select button was declared, so other lists leave the buffer as it
// is.
void BrowseClass::kill()
{
    if (callersRow_ && window_.response() != Response::completed)
        file().buffer().setValues(*callersRow_);
}

} // namespace vorn
