/*
 * Lets the user pick one of a warehouse's inventory periods from a list.
 */
#include "suite/inventory_lists.h"

#include "dictionary/inventory.h"
#include "suite/pick_list.h"

namespace vorn {

Response PABU1::SLCCAIA(Context& context)
{
    auto& CAI = context.file<CAIRecord>();
    // The searched text joins year, month and name: 2025, 03 and "Marzo" give "202503 Marzo".
    return pick(context, "PABU1:SLCCAIA",
        {.caption = "Períodos de Inventario",
            .file = CAI,
            .key = CAI.CAILLAVE,
            .columns = {{"Año", CAI.ANO, "@s4"}, {"Mes", CAI.MES, "@s2"}, {"Nombre", CAI.NOMPERIODO, "@s15"}},
            .searched = "ANO || MES || ' ' || NOMPERIODO",
            .ranges = {{CAI.BODEGA, context.GLO.BODEGA}}});
}

} // namespace vorn
