/*
 * Looks the index up by key in DTR and returns the INDICE of that row.
 */
#include "suite/dimension_index.h"

#include "dictionary/context.h"
#include "dictionary/dimensions.h"

namespace vorn {

std::string VERDTR(Context& context, std::string_view index)
{
    auto& DTR = context.file<DTRRecord>();
    DTR.fetchByKey(DTR.DTRLLAVE, {index});
    return DTR.INDICE;
}

} // namespace vorn
