/*
 * Checks the period, writes the row, posts the change and then totals the voucher, in that order.
 * The later steps read the MCH buffer, so each kind of request must leave the affected line in it.
 */
#include "journal/line_posting.h"

#include "suite/identifiers.h"
#include "suite/period_guard.h"
#include "suite/posting.h"
#include "suite/voucher_totals.h"

namespace vorn {

void saveLine(Context& context, Request request, const MCHRecord& MCHANTERIOR, bool roundsToUnits)
{
    auto& MCH = context.file<MCHRecord>();
    auto& MCP = context.file<MCPRecord>();
    requireWorkingPeriod(context.db,
        request == Request::insert ? LedgerPeriod{context.GLO.CIAUSR, MCP.ANO, MCP.MES}
                                   : LedgerPeriod{context.GLO.CIAUSR, MCHANTERIOR.ANO, MCHANTERIOR.MES});
    if (request == Request::insert) {
        // The voucher may have been numbered while the line was being typed.
        if (!MCP.refetch())
            throw RowConflict("Otro usuario borró el comprobante.");
        copyHeader(MCH, MCP);
        addRowWithFreeId(context, MCH, MCH.NROASIENTO);
    } else if (request == Request::change) {
        MCH.rewriteRow(MCHANTERIOR.values());
    } else {
        // The buffer may hold edits; posting and totalling below must see the line as it was read.
        MCH = MCHANTERIOR;
        MCH.deleteRow(MCHANTERIOR.values());
    }

    const MCHRecord& MCHACTUAL = MCH;
    // A change that altered nothing is not posted, though the voucher is still totalled.
    if (request != Request::change || MCHACTUAL != MCHANTERIOR) {
        context.GLO.ANO = MCH.ANO;
        context.GLO.MES = MCH.MES;
        DOMUZ::CONTROLCUENTAS(
            context, request, request == Request::change ? previousValues(MCHANTERIOR) : PCTORecord());
    }
    rewriteVoucherTotals(context, MCH.MCPCNS, {.wholeUnits = roundsToUnits});
}

} // namespace vorn
