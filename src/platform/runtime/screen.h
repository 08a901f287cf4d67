// What passes between a procedure's thread and whoever draws its windows: states one way, inputs the other.
//
// The procedure's side decides everything: the focus, the tab order, what a key means, which row is current.
// The screen draws the state it is given, lets the user edit the focused entry, and reports the rest as
// inputs.
#pragma once

#include "platform/runtime/picture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

struct Document;

using Colour = std::uint32_t; // 0xRRGGBB

// Where the texts of a list's column stand. By their picture, a number to the right and anything else to the
// left.
enum class Alignment { byPicture, left, right };

struct ListColumn {
    std::string header;
    std::string group; // neighbouring columns of one group share a header above their own
    Picture picture;
    Alignment cells = Alignment::byPicture;
    Alignment heading = Alignment::byPicture;
};

struct CellStyle {
    std::optional<Colour> text;
    std::optional<Colour> background;
    std::optional<Colour> selectedText;
    std::optional<Colour> selectedBackground;
    std::string icon;
};

struct ListRow {
    std::vector<Value> cells;
    std::vector<CellStyle> styles; // one a cell, or none at all
    bool marked = false;
};

using ListRows = std::vector<std::shared_ptr<const ListRow>>;

// The stretch of a list's rows that is in memory; a long list has more above or below it.
struct ListState {
    std::vector<ListColumn> columns;
    std::shared_ptr<const ListRows> rows; // never null; the same object for as long as no row changes
    int current = -1;                     // index into `rows`; -1 when there are none
    // Grows by the rows dropped from the top and shrinks by those added there, so that a view which is being
    // scrolled can keep the same rows in sight.
    long origin = 0;
    bool moreAbove = false;
    bool moreBelow = false;
    bool markable = false;
};

enum class ControlKind {
    // Containers.
    column,  // children one under another, their prompts lined up; a row's first prompt lines up too
    row,     // children side by side
    buttons, // a row of buttons at the right edge
    group,   // a column in a titled frame
    sheet,   // its children are tabs; `value` is the one in front
    tab,     // a column
    spacer,  // takes the free room of its row or column
    // Controls. Their children, if any, stand to their right: a lookup button, a description.
    label,
    display, // a value that is only shown
    entry,
    spin, // an entry that Up and Down step
    dropList,
    checkBox,
    button,
    progress, // `value` is 0 to 100
    list,
    calendar, // the month of `date`
    pages,    // the pages of `document`; `value` is the one to bring into view, from 0
};

struct ControlState {
    ControlKind kind = ControlKind::column;
    int id = 0;         // unique in its window
    std::string name;   // ?MCH:CUENTA, in capitals; empty for most containers and labels
    std::string prompt; // stands before the control; & marks the accelerator, here and in `text`
    std::string text;   // the value as shown; the caption of a label, button, check box, group or tab
    std::string tip;
    std::string icon;
    Picture picture;           // gives an entry or display its width and alignment
    std::size_t maxLength = 0; // of an entry's text, in characters
    int value = 0;             // check box: 1 when ticked; drop list: the chosen item, or -1
    int stretch = 0;           // its share of the room that its container has to spare
    bool enabled = true;       // false too inside a disabled container
    bool visible = true;       // false too inside a hidden container, but not for being on a tab behind
    bool required = false;
    bool prominent = false; // a label or display in large type; the button that Enter presses
    std::vector<std::string> items;
    std::optional<ListState> list;
    Date date;
    std::shared_ptr<const Document> document;
    int zoom = 100; // percent
    std::vector<ControlState> children;
};

// A window keeps its tree of controls and their ids for life; only their properties change.
struct WindowState {
    int id = 0;            // unique among the windows of one screen
    std::string procedure; // BrwMCP
    std::string caption;
    std::string action;  // what a form is doing: "Adiciona Movimiento"
    int focus = 0;       // the id of a control, or 0
    bool unfold = false; // the focused drop list shows its items, once the window waits
    ControlState root;
};

struct Keystroke {
    enum class Code {
        none,
        character,
        tab,
        enter,
        escape,
        insert,
        erase,
        backspace,
        up,
        down,
        pageUp,
        pageDown,
        home,
        end,
        function,
    };

    Code code = Code::none;
    std::string character; // the one typed, a blank included; with Alt or Ctrl, in capitals
    int number = 0;        // of a function key
    bool shift = false;    // never set for a character
    bool control = false;
    bool alt = false;

    bool operator==(const Keystroke&) const = default;
};

struct Input {
    enum class Kind {
        // A key that the focused widget has no use for itself. Tab, Enter, Escape, function keys and anything
        // with Alt always come this way, as do Ctrl+PageUp, Ctrl+PageDown and Ctrl+'; so do Up and Down in an
        // entry, PageUp and PageDown too, and all keys of a list but Left and Right.
        key,
        focus,          // a click into `control`
        press,          // a button or check box
        choose,         // item or tab `index`; in `pages`, the page scrolled to
        pickDate,       // `date` in a calendar
        confirmDate,    // the same, by double click
        clickRow,       // row `index`
        doubleClickRow, // after its clickRow
        popupOnRow,     // the right button or the menu key; `index` is -1 below the last row
        scrollAbove,    // the view has reached the first row in memory and the list has more
        scrollBelow,
        close,
    };

    struct Edit {
        int control = 0;
        std::string text;
    };

    Kind kind = Kind::key;
    int control = 0;
    int index = 0; // with a key, how many rows the focused list, or else the first, has in sight
    Keystroke key;
    Date date;
    // What the user typed into an entry before doing this, if anything.
    std::optional<Edit> edit;
};

enum class MessageIcon { none, information, question, exclamation, stop, application };
enum class Button { ok, yes, no, cancel };

struct Message {
    std::string text; // a line break is "\n"
    std::string caption;
    MessageIcon icon = MessageIcon::none;
    std::vector<Button> buttons = {Button::ok};
    std::optional<Button> defaultButton; // the first when not given
};

struct PopupItem {
    std::string text;
    bool enabled = true;
};

enum class PrintResult { printed, cancelled, noPrinter, failed };

// Unwinds a procedure when the user ends the program. Not a std::exception, so that no handler of ordinary
// failures stops it; open transactions roll back on the way.
struct ProgramEnded {};

// The windows of one running procedure, a stack of which only the top one takes input. Called on the
// procedure's thread. Once the program is ending, every call but `close` throws ProgramEnded.
class Screen {
public:
    virtual ~Screen() = default;

    // Draws the window, on top of the others when it is new, and returns at once.
    virtual void show(const WindowState& window) = 0;
    // Draws the window and waits for the user. Keys typed since the last wait arrive first, in order.
    virtual Input wait(const WindowState& window) = 0;
    // Whether the user has pressed Escape, the close box or a button of this window since it was last waited
    // on: how a long run is cancelled.
    virtual bool interrupted(int window) = 0;
    // Does nothing for a window that was never drawn.
    virtual void close(int window) = 0;

    // Escape answers Cancel, else No, else OK.
    virtual Button message(const Message& message) = 0;
    // The box for an unexpected error. Returns when the user goes on; otherwise ends the program.
    virtual void stop(const std::string& text) = 0;
    // The index of the item chosen, if any.
    virtual std::optional<int> popup(const std::vector<PopupItem>& items) = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
    // Sends so many copies of the pages to the printer that the user chooses, where there are printers.
    virtual PrintResult print(std::shared_ptr<const Document>, int) { return PrintResult::noPrinter; }
};

} // namespace vorn
