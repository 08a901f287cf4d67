/*
 * Joins the procedure lists of four subjects into one table and searches it by name, ignoring
 * case. A search accepts a name with or without the prefix that identity puts before all but two
 * names.
 */
#include "frame/exports.h"

#include "platform/runtime/text.h"

#include <algorithm>

namespace vorn {
namespace {

constexpr std::string_view modulePrefix = "Vorn1:";

} // namespace

std::string Export::identity() const
{
    // These two go by their bare names; SlcMCP, for one, becomes Vorn1:SlcMCP.
    const bool plain = name == "SelectCUE" || name == "SelectMCP";
    return fmt::format("{}{}", plain ? "" : modulePrefix, name);
}

const std::vector<Export>& exports()
{
    static const std::vector<Export> all = [] {
        std::vector<Export> all;
        for (const auto subject : {journalExports, inquiryExports, reprocessingExports, autovoucherExports})
            std::ranges::move(subject(), std::back_inserter(all));
        return all;
    }();
    // Nothing changes the vector after this, so pointers that findExport returns stay valid.
    return all;
}

const Export* findExport(std::string_view name)
{
    if (equalsIgnoringCase(name.substr(0, modulePrefix.size()), modulePrefix))
        name.remove_prefix(modulePrefix.size());
    const auto found = std::ranges::find_if(
        exports(), [&](const Export& candidate) { return equalsIgnoringCase(candidate.name, name); });
    return found == exports().end() ? nullptr : &*found;
}

} // namespace vorn
