/*
 * Resolves the codes of a dimension index against one of two tables: DTX, whose key ends in the
 * company, or DTS, which has no company in its key. isPerCompany picks the table from the index's
 * DTR row, for the lookup of an entry as well as for the description.
 */
#include "conventions/index_lookup.h"

#include "dictionary/dimensions.h"
#include "suite/dimension_index.h"
#include "suite/selection_lists.h"

namespace vorn {
namespace {

bool isPerCompany(Context& context, std::string_view index)
{
    VERDTR(context, index);
    return context.file<DTRRecord>().INDCOMPANIA != 0;
}

Lookup lookupOf(Procedure& window, std::string_view index)
{
    File<DTSRecord>& DTS = window.useTable();
    File<DTXRecord>& DTX = window.useTable();
    TextField& INDICE = window.GLO.INDICE;
    INDICE = index;
    // Opens the list through call rather than dispatch, so that it also comes up in a window that
    // only views.
    constexpr auto direct = Procedure::Opening::direct;
    if (isPerCompany(window.context, index))
        return window.lookupIn(
            {DTX, DTX.DTXLLAVE, DTX.CODIGO, PABU0::BRWDTX}, {{DTX.INDICE, INDICE}}, direct);
    return window.lookupIn({DTS, DTS.DTSLLAVE, DTS.CODIGO, PABU0::BRWDTS}, {{DTS.INDICE, INDICE}}, direct);
}

} // namespace

// Both actions build the lookup anew at each use, which sets GLO:INDICE to this entry's index just
// before it is needed. Entries of different indexes can therefore share a window.
Lookup indexValueLookup(Procedure& window, std::string index)
{
    return {[&window, index](const Field& entry) { return lookupOf(window, index).find(entry); },
        [&window, index](Field& entry) { return lookupOf(window, index).choose(entry); }};
}

std::string describeIndexValue(Context& context, std::string_view index, std::string_view code)
{
    if (isPerCompany(context, index)) {
        auto& DTX = context.file<DTXRecord>();
        DTX.fetchByKey(DTX.DTXLLAVE, {index, code, context.GLO.CIAUSR});
        return DTX.DESCRIPCION;
    }
    auto& DTS = context.file<DTSRecord>();
    DTS.fetchByKey(DTS.DTSLLAVE, {index, code});
    return DTS.DESCRIPCION;
}

} // namespace vorn
