// Everything by which a user changes the books, as commands of vorn-drive on the sample company.
#pragma once

#include "drive/sight.h"

#include <ostream>

namespace vorn {

struct Operation {
    std::string name;
    // Statements that give it something to do.
    Texts arrangement;
    // From the menu to the brink.
    Texts approach;
    // The last of these commands writes.
    Texts act;
    // A part of the message or log which says that all went well, if there is one.
    std::string success;
    // Commits period by period, or the like, instead of all at once.
    bool piecewise = false;
    // When a batch of rows is refused it adds them one by one, and may have nothing to tell.
    bool triesAgain = false;
    // Its arrangement damages the books, for it to mend.
    bool mends = false;
};

inline void PrintTo(const Operation& operation, std::ostream* out)
{
    *out << operation.name;
}

const std::vector<Operation>& writingOperations();

Texts operator+(Texts first, const Texts& second);
// Months are of 2025.
Texts journalOf(int month);
Texts rebuildFrom(int month);
// These leave their form ready for ?OK.
Texts newHeader(const std::string& type, int month);
Texts typedLine(const std::string& account, const std::string& side, int amount);

} // namespace vorn
