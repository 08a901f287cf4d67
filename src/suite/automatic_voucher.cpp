/*
 * Supplies the pieces from which a run builds a voucher: its number, a check of each account, the
 * header's first fields and its totals. Refusals come back as values and leave a line in the run
 * log, so the caller can go on or stop. The header is built in the context's shared MCP buffer,
 * where startHeader has to come before setTotals because it clears the record.
 */
#include "suite/automatic_voucher.h"

#include "dictionary/accounts.h"
#include "dictionary/context.h"
#include "dictionary/ledger_settings.h"
#include "platform/runtime/text.h"
#include "suite/numbering.h"
#include "suite/period_guard.h"

namespace vorn {

std::string takeVoucherNumber(Context& context, std::string_view type, const LedgerPeriod& period)
{
    // Asked again inside the run's transaction, in case the period was closed after its window asked.
    if (refusedInLog(context, period))
        return {};
    // A buffer of its own, so that the row the context holds for CBT is not disturbed.
    File<CBTRecord> CBT(context.db);
    CBT.fetchByKey(CBT.CBTLLAVE, {period.company, type});
    std::string number = OGENCBT(context, type, numberingPeriod(CBT, period.year, period.month));
    if (number.empty()) {
        context.RRU.append(
            fmt::format("COMPROBANTE {} NO ENCONTRADO EN REGISTRO DE COMPROBANTES CONTABLES ", type));
    }
    return number;
}

// Existence is tested first, since TIPO means something only once the row has been fetched. The
// account's row stays in the context's CUE buffer afterwards.
std::string whyNoLinesOn(Context& context, std::string_view account)
{
    auto& CUE = context.file<CUERecord>();
    std::string why;
    if (!CUE.fetchByKey(CUE.CUELLAVE, {context.GLO.CIAUSR, account}))
        why = "no existe";
    else if (!equalsIgnoringCase(CUE.TIPO, "Detalle"))
        why = "no es de detalle";
    else
        return why;
    context.RRU.append(fmt::format("CUENTA {} {}", account, upper(why)));
    return why;
}

// Each refusal writes to the log, so asking twice about one account logs it twice.
bool takesLines(Context& context, std::string_view account)
{
    return whyNoLinesOn(context, account).empty();
}

void startHeader(Context& context, const LedgerPeriod& period, std::string_view type, std::string_view number)
{
    MCPRecord& MCP = context.file<MCPRecord>();
    // Without this, fields not set below would keep the values of the voucher before.
    MCP.clear();
    MCP.COMPANIA = period.company;
    MCP.ANO = period.year;
    MCP.MES = period.month;
    MCP.COMPROBANTE = type;
    MCP.DOCUMENTO = number;
    MCP.USUARIO = context.GLO.USUARIO;
    MCP.FECHA_MDF = context.clock.now();
}

void setTotals(MCPRecord& header, const VoucherTotals& totals)
{
    // Each pair gets one rounded amount, so total and control cannot differ by a fraction of a
    // cent.
    header.TOTALDEBITO = header.DEBITOSCTL = totals.debits.roundedToCents();
    header.TOTALCREDITO = header.CREDITOSCTL = totals.credits.roundedToCents();
    header.NROASIENTOS = header.ASIENTOSCTL = totals.lines;
}

} // namespace vorn
