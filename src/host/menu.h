// The host's menu: every way into the ledger, by subject.
#pragma once

#include "host/application.h"
#include "suite/security.h"

namespace vorn {

// An entry without a procedure is a separating line. One without a text is not shown: it says what the
// procedure needs when it is started by name.
struct MenuEntry {
    std::string_view text;
    std::string_view procedure; // its export name
    // Gets from the user what the procedure expects from its caller; false when the user gives up.
    bool (*ask)(Context&, Asking) = nullptr;
    Request request = Request::none; // unless it is started with another
};

struct Menu {
    std::string_view title;
    std::vector<MenuEntry> entries;
};

const std::vector<Menu>& menus();
// Whether the user's rights on its procedure let the entry be chosen: one that opens a form to insert needs
// that right, which the form leaves to whoever opens it.
bool mayChoose(const MenuEntry& entry, const Rights& rights);
// Null for a procedure that has none.
const MenuEntry* findMenuEntry(std::string_view procedure);

} // namespace vorn
