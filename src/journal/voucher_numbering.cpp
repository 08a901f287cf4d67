/*
 * Checks a voucher and gives it the next number of its type, working on the row in the MCP buffer.
 * checkAndNumberVoucher() reads the row again inside its own transaction, tests the period and the
 * balance, numbers, commits and shows the run log. renumberVoucher() shares only the numbering
 * step and leaves the transaction to its caller. The steps pass results through the buffers and
 * the run log in the context, so the voucher must be loaded first.
 */
#include "journal/voucher_numbering.h"

#include "conventions/carriers.h"
#include "conventions/run_log.h"
#include "conventions/transactions.h"
#include "dictionary/ledger_settings.h"
#include "dictionary/vouchers.h"
#include "platform/runtime/text.h"
#include "suite/numbering.h"
#include "suite/period_guard.h"

namespace vorn {
namespace {

// Returns copies, because each nextRow() overwrites the one MCH buffer. They are read before
// numbering, so their DOCUMENTO may still be the old one.
std::vector<MCHRecord> linesOfVoucher(Context& context)
{
    auto& MCH = context.file<MCHRecord>();
    MCH.select("WHERE COMPANIA = ? AND MCPCNS = ? ORDER BY NROASIENTO",
        {context.GLO.CIAUSR, context.file<MCPRecord>().MCPCNS});
    std::vector<MCHRecord> lines;
    while (MCH.nextRow())
        lines.push_back(MCH);
    return lines;
}

// Each step answers false after writing to the run log why the voucher cannot be numbered.

bool balances(Context& context, const std::vector<MCHRecord>& lines)
{
    // Two empty sums would agree, so a voucher without lines has to be refused before the
    // comparison.
    if (lines.empty()) {
        context.RRU.append("DOCUMENTO SIN MOVIMIENTOS");
        return false;
    }
    Amount debits;
    Amount credits;
    // Only "DB" counts as a debit; a line with another TIPO adds to the credits. One "DB" line of
    // 100.00 balances two others of 60.00 and 40.00.
    for (const MCHRecord& line : lines)
        (line.TIPO == "DB" ? debits : credits) += line.VALOR.amount();
    if (sameToTheCent(debits, credits))
        return true;
    logUnbalanced(context, debits, credits);
    return false;
}

// Answers true without doing anything when the voucher has no type or already has a number, so a
// second call does not use up another number.
bool giveNumber(Context& context)
{
    auto& MCP = context.file<MCPRecord>();
    auto& CBT = context.file<CBTRecord>();
    if (MCP.COMPROBANTE.blank() || !MCP.DOCUMENTO.blank())
        return true;
    if (!CBT.fetchByKey(CBT.CBTLLAVE, {context.GLO.CIAUSR, MCP.COMPROBANTE})) {
        context.RRU.append(
            "ERROR COMPROBANTE " + MCP.COMPROBANTE + " NO ENCONTRADO EN REGISTRO DE COMPROBANTES CONTABLES ");
        return false;
    }
    // The period is year and month for a type with INDMENSUAL "1", otherwise the year: for 2024
    // and 03, "202403" or "2024".
    const std::string number =
        OGENCBT(context, MCP.COMPROBANTE, CBT.INDMENSUAL == "1" ? MCP.ANO + MCP.MES : MCP.ANO.text());
    if (number.empty()) {
        context.RRU.append("ERROR NRO DE DOCUMENTO PARA COMPROBANTE " + MCP.COMPROBANTE + " NO GENERADO");
        return false;
    }
    const std::string voucher = sql(" WHERE COMPANIA = {} AND MCPCNS = {}", MCP.COMPANIA, MCP.MCPCNS);
    WDUM(context).send(sql("UPDATE MCP SET DOCUMENTO = {}", number) + voucher);
    // The lines carry their own copy of type and number, so they are updated along with the
    // header.
    WDUM(context).send(
        sql("UPDATE MCH SET COMPROBANTE = {}, DOCUMENTO = {}", MCP.COMPROBANTE, number) + voucher);
    // The UPDATE went past the buffer, and report() reads the number from there.
    MCP.DOCUMENTO = number;
    return true;
}

std::string reportLine(const MCHRecord& line)
{
    const Picture amount = "@n16.2";
    std::string text = fmt::format("CUENTA:      {}  {} {}  CP: {} TERCERO : {}", padded(line.CUENTA, 12),
        amount.formatPadded(line.VALOR), padded(line.TIPO, 2), line.CCOSTO, line.IDTERCERO);
    if (line.PORCENTAJE > 0) {
        text += fmt::format(" BASE: {} %: {}", amount.formatPadded(line.VALORBASE),
            Picture("@n6.2").formatPadded(line.PORCENTAJE));
    }
    return fmt::format("{} {} {}", clip(text), line.CONVENIO, line.CPTCONVENIO);
}

// Needs at least one line, which balances() has ensured: the period and the references come from
// the first.
void report(Context& context, const std::vector<MCHRecord>& lines)
{
    const MCHRecord& first = lines.front();
    const Moment now = context.clock.now();
    const MCPRecord& MCP = context.file<MCPRecord>();
    for (const std::string& text : std::initializer_list<std::string>{
             context.GLO.EMPRESA,
             "",
             "FECHA :      " + Picture("@d6.").format(now.date),
             "HORA :       " + Picture("@t6").format(now.time),
             "",
             "PERIODO:     " + first.ANO + " " + first.MES,
             "REF1:        " + first.REFERENCIA1,
             "REF2:        " + first.REFERENCIA2,
             "COMPROBANTE: " + MCP.COMPROBANTE,
             "DOCUMENTO:   " + MCP.DOCUMENTO,
         })
        context.RRU.append(text);
    for (const MCHRecord& line : lines)
        context.RRU.append(reportLine(line));
}

} // namespace

void checkAndNumberVoucher(Context& context, bool withReport)
{
    context.RRU.clear();
    try {
        const auto transaction = LOGOUT(context, {"MCP", "MCH", "CBT", "CBTN"});
        if (!transaction)
            return;
        // Somebody else may have numbered it, or changed its type, since the list was read.
        const bool exists = context.file<MCPRecord>().refetch();
        const std::vector<MCHRecord> QMCH = exists ? linesOfVoucher(context) : std::vector<MCHRecord>();
        const auto& MCP = context.file<MCPRecord>();
        // The tests stop at the first refusal, so the log gives one reason and no number is
        // generated for a voucher that fails. A voucher that no longer exists arrives with no
        // lines and fails in balances().
        if (!refusedInLog(context, {context.GLO.CIAUSR, MCP.ANO, MCP.MES}) && balances(context, QMCH) &&
            giveNumber(context)) {
            transaction->commit();
            if (withReport)
                report(context, QMCH);
        }
    } catch (const SqlError& error) {
        logSqlError(context, error);
    }
    showRunLog(context);
}

void renumberVoucher(Context& context)
{
    // giveNumber() leaves a voucher that has a number as it is, so the old one must go first.
    context.file<MCPRecord>().DOCUMENTO.clear();
    try {
        if (giveNumber(context))
            return;
    } catch (const SqlError& error) {
        logSqlError(context, error);
    }
    throw SaveRefused("No se pudo dar al comprobante un número de su nuevo tipo.");
}

} // namespace vorn
