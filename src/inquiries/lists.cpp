/*
 * Supplies what the inquiry windows share: sets of columns, the tie between a voucher and its
 * lines, and SQL conditions built as text. Windows join the sets with their own columns through
 * sideBySide(), in the order given. Conditions pass through allOf(), where an empty one means no
 * limit.
 */
#include "inquiries/lists.h"

#include "platform/runtime/text.h"

#include <algorithm>

namespace vorn {

Columns sideBySide(std::initializer_list<Columns> groups)
{
    Columns all;
    for (const Columns& group : groups)
        std::ranges::copy(group, std::back_inserter(all));
    return all;
}

Columns accountColumns(const CUERecord& CUE)
{
    return {
        {"Compañía", CUE.COMPANIA, "@s2"},
        {"Cuenta", CUE.CUENTA, "@s16"},
        {"Nombre Cuenta", CUE.NOMCUENTA, "@s60"},
        {"Tipo", CUE.TIPO, "@s7"},
        {"Nemónico", CUE.NEMONICO, "@s20"},
    };
}

Columns totalColumns(const MCPRecord& MCP)
{
    return {{"Total Debito", MCP.TOTALDEBITO, "@n21.2"}, {"Total Credito", MCP.TOTALCREDITO, "@n21.2"}};
}

Columns voucherColumns(const MCPRecord& MCP)
{
    const Columns origin{
        {"Lote", MCP.LOTE, "@s20"},
        {"Fecha Contable", MCP.FECHACTABLE, "@d6."},
        {"Consecutivo", MCP.MCPCNS, "@s16"},
        {"Nro Asientos", MCP.NROASIENTOS, "@n13"},
    };
    return sideBySide({{{"Documento", MCP.DOCUMENTO, "@s20"}}, totalColumns(MCP), origin});
}

Columns lineColumns(const MCHRecord& MCH)
{
    return {
        {"Cuenta", MCH.CUENTA, "@s16"},
        {"Tercero", MCH.IDTERCERO, "@s20"},
        {"Tipo", MCH.TIPO, "@s2"},
        {"Valor", MCH.VALOR, "@n21.2"},
        {"Centro Costo", MCH.CCOSTO, "@s20"},
    };
}

void followVoucher(BrowseClass& lines, const MCHRecord& MCH, const MCPRecord& MCP)
{
    lines.addRange({MCH.COMPANIA, MCP.COMPANIA});
    lines.addRange({MCH.MCPCNS, MCP.MCPCNS});
}

std::string allOf(std::vector<std::string> conditions)
{
    // Without this an empty entry would leave a stray AND. "A", "" and "B" give "A AND B"; a
    // condition holding an OR must bring its own parentheses.
    std::erase(conditions, "");
    return join(conditions, " AND ");
}

// Refers to MCP of the enclosing statement, so it works only where that table is read under this
// name.
std::string hasLine(const std::string& condition)
{
    return fmt::format("EXISTS (SELECT 1 FROM MCH WHERE {})",
        allOf({"MCH.COMPANIA = MCP.COMPANIA", "MCH.MCPCNS = MCP.MCPCNS", condition}));
}

} // namespace vorn
