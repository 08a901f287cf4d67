// Query by example: conditions on a list's columns, which the user states and may save under a name.
#pragma once

#include "platform/classes/browse_class.h"

#include <array>

namespace vorn {

class QueryListClass {
public:
    // Saved queries are kept in the settings file under `owner`. The columns are those of the list's own
    // table.
    QueryListClass(RuntimeContext& context, std::string owner, std::vector<BrowseColumn> columns);

    // Lets the user change the query; false when that was cancelled.
    bool ask();
    void clear() { terms_ = {}; }
    // In SQL; all must hold.
    std::vector<std::string> conditions() const;

private:
    class Window;

    struct Term : Record {
        VORN_RECORD(Term, "QBE");
        VORN_TEXT(CAMPO, 40); // a column's name, or blank for no condition
        VORN_TEXT(OPERADOR, 10);
        VORN_TEXT(VALOR, 80); // as typed
    };
    using Terms = std::array<Term, 5>;

    const BrowseColumn* columnOf(const Term& term) const;

    RuntimeContext& context_;
    const std::string section_;
    const std::vector<BrowseColumn> columns_;
    Terms terms_;
};

} // namespace vorn
