// The one window behind all the selection lists of the sibling libraries.
#pragma once

#include "dictionary/context.h"
#include "platform/classes/browse_class.h"

namespace vorn {

// What a table's list shows. A table with a COMPANIA column lists only the user's company.
struct PickList {
    std::string caption;
    FileManager& file;
    const Key& key;
    // The first is the code, by which the list is located.
    std::vector<BrowseColumn> columns;
    // In SQL: what is searched for a text that begins no code. Usually the name's column.
    std::string searched;
    std::vector<Link> ranges;
    std::string filter;
    Action onRow;
};

// Opens at the key in the table's buffer. Completed, it leaves the chosen row there; cancelled, the buffer as
// it was. Only for GlobalRequest `select` can a row be chosen.
Response pick(Context& context, std::string name, PickList list);

// The table's COMPANIA, or null when all companies share its rows.
Field* companyColumn(Record& record);

} // namespace vorn
