/*
 * Merges a procedure's changes into these globals and finds a field by its name, using the record
 * layouts rather than a list of fields.
 */
#include "dictionary/globals.h"

#include "platform/runtime/text.h"

namespace vorn {
namespace {

void takeChangedFields(Record& into, const Record& before, const Record& after)
{
    // The three records must share one layout, since a position stands for the same column in
    // each.
    for (std::size_t position = 0; position < into.layout().columns.size(); ++position)
        if (before.field(position).value() != after.field(position).value())
            into.field(position) = after.field(position);
}

Field* findIn(Record& group, std::string_view name)
{
    for (std::size_t position = 0; position < group.layout().columns.size(); ++position)
        if (equalsIgnoringCase(group.field(position).name(), name))
            return &group.field(position);
    return nullptr;
}

} // namespace

void Globals::takeChanges(const Globals& before, const Globals& after)
{
    takeChangedFields(GLO, before.GLO, after.GLO);
    takeChangedFields(WEX, before.WEX, after.WEX);

    // One changed row replaces the whole queue, including rows that were added here meanwhile.
    const auto takeIfChanged = [&](auto member) {
        if (before.*member != after.*member)
            this->*member = after.*member;
    };
    // Members outside GLO and WEX have to be named here; the changes of one left out would be
    // lost.
    takeIfChanged(&Globals::QCPC);
    takeIfChanged(&Globals::QCUEFALTA);
    takeIfChanged(&Globals::QCUGH);
    takeIfChanged(&Globals::QCUED);
    takeIfChanged(&Globals::QTX);
    takeIfChanged(&Globals::RANGOPERIODO);
    takeIfChanged(&Globals::RUTARRU);
    takeIfChanged(&Globals::ARCHIVOASC);
}

Field* Globals::find(std::string_view name)
{
    Field* const field = findIn(GLO, name);
    return field ? field : findIn(WEX, name);
}

} // namespace vorn
