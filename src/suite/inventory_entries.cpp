/*
 * Turns the policy entries of an inventory movement, held in context.QCUED, into ledger lines and
 * into a payable or receivable. OASIENTOSCON() cleans and checks the entries, finds or creates the
 * voucher's header, adds the lines and, in a real run, updates balances and totals. OASIENTOSFIN()
 * nets the entries that concern a third party and saves them as a commitment with one instalment.
 * Both read the movement and its document from the MVM and MVI buffers, which must be loaded
 * beforehand, and explain a refusal in context.RRU.
 */
#include "suite/inventory_entries.h"

#include "dictionary/commitments.h"
#include "dictionary/context.h"
#include "dictionary/dimensions.h"
#include "dictionary/inventory.h"
#include "dictionary/ledger_settings.h"
#include "platform/runtime/text.h"
#include "suite/automatic_voucher.h"
#include "suite/identifiers.h"
#include "suite/posting.h"

#include <algorithm>

namespace vorn {
namespace {

constexpr std::string_view inventoryBatch = "INVENTARIOS";

// Answers false so that a check can note its reason and fail in a single return.
bool refuse(Context& context, std::string_view why)
{
    context.RRU.append(why);
    return false;
}

// A negative share is a positive line on the other side, and one that comes to nothing makes no line: the
// others still balance.
std::vector<PolicyEntry> ledgerEntries(std::vector<PolicyEntry> entries)
{
    // An entry without account is dropped unless its type is CON; that one stays and has to pass
    // the check of accounts in canBePosted().
    std::erase_if(entries, [](const PolicyEntry& entry) {
        return (entry.CUENTA.empty() && entry.TPASIENTO != "CON") || entry.VALOR == Amount();
    });
    // A DB of -500 becomes a CR of 500. The side is turned before the sign is lost.
    for (PolicyEntry& entry : entries) {
        if (entry.VALOR < Amount())
            entry.TIPO = entry.TIPO == "DB" ? "CR" : "DB";
        entry.VALOR = entry.VALOR.absolute();
    }
    return entries;
}

Movement totalsOf(const std::vector<PolicyEntry>& entries)
{
    Movement totals;
    for (const PolicyEntry& entry : entries)
        totals.add(entry.TIPO, entry.VALOR);
    return totals;
}

// Nothing is written here, so a refusal leaves no rows behind. It expects the result of
// ledgerEntries(): with no negative values left, comparing with the largest amount is enough.
bool canBePosted(Context& context, const std::vector<PolicyEntry>& entries)
{
    if (!std::ranges::all_of(
            entries, [&](const PolicyEntry& entry) { return takesLines(context, entry.CUENTA); }))
        return false;
    const MVMRecord& MVM = context.file<MVMRecord>();
    for (const PolicyEntry& entry : entries) {
        if (entry.VALOR > largestAmount)
            return refuse(context,
                fmt::format(
                    "MOVIMIENTO {} ARTICULO {}: ASIENTO DE {:.2f} EN LA CUENTA {}, MAYOR QUE EL MAXIMO "
                    "DE {:.2f}",
                    MVM.CNSMVM.value().text(), MVM.ARTICULO, entry.VALOR.toDouble(), entry.CUENTA,
                    largestAmount.toDouble()));
    }
    // The sides must agree to the last decimal: 100.00 against 99.99 is refused. An empty list
    // passes, with zero on both sides.
    const auto [debits, credits] = totalsOf(entries);
    return debits == credits ||
        refuse(context,
            fmt::format("POLITICA DE CONTABILIZACION DESCUADRADA: DEBITOS {:.2f} CREDITOS {:.2f}",
                debits.toDouble(), credits.toDouble()));
}

bool addHeader(Context& context, const InventoryVoucher& voucher, Date date)
{
    const auto& [company, year, month] = voucher.period;
    auto& CPC = context.file<CPCRecord>();
    // Besides proving that the period exists, this loads its first and last day, which limit the
    // date below.
    if (!CPC.fetchByKey(CPC.CPCLLAVE, {company, year, month}))
        return refuse(context, fmt::format("PERIODO CONTABLE {} {} NO EXISTE", year, month));

    startHeader(context, voucher.period, voucher.type, voucher.number);
    auto& MCP = context.file<MCPRecord>();
    MCP.LOTE = inventoryBatch;
    // Brings the date into the period: for one from 1 to 31 January, 3 February becomes 31 January
    // and 28 December becomes 1 January. DIA is taken from the result, so that both agree.
    MCP.FECHACTABLE = std::min(std::max(date, CPC.FECHAINI.date()), CPC.FECHAFIN.date());
    MCP.DIA = fmt::format("{:02}", MCP.FECHACTABLE.date().day());
    const MVMRecord& MVM = context.file<MVMRecord>();
    MCP.DETALLE = fmt::format("Inventarios de la bodega {}, período {} {}", MVM.BODEGA, MVM.ANO, MVM.MES);
    MCP.IND_CONVENIO = "N";
    MCP.GRUPOUS = context.GLO.GRUPO;
    addRowWithFreeId(context, MCP, MCP.MCPCNS);
    return true;
}

// All that the lines of the movement have in common.
MCHRecord commonLine(Context& context)
{
    const MCPRecord& MCP = context.file<MCPRecord>();
    const MVMRecord& MVM = context.file<MVMRecord>();
    const MVIRecord& MVI = context.file<MVIRecord>();

    MCHRecord line;
    copyHeader(line, MCP);
    line.DIA = MCP.DIA;

    // Each dimension is copied from the movement's column that has the same name as the line's, so
    // MVM must have a column for every entry in `dimensions`.
    for (const Dimension& dimension : dimensions) {
        Field& column = line.*dimension.line;
        column = MVM.field(MVM.layout().position(column.column().name));
    }
    // The movement's own third party goes first, and the document's fills in when there is none.
    if (line.IDTERCERO.blank())
        line.IDTERCERO = MVI.IDTERCERO;
    line.DETALLE = fmt::format("{} {} {}", MVM.TRANS, MVI.DOCTO, MVM.ARTICULO);
    line.CANTIDAD = MVM.Q_MVMES;
    line.REFERENCIA1 = MVI.DOCTO;
    line.REFERENCIA2 = MVM.N_FACTURA;
    // Together these two lead from a ledger line back to the movement that caused it.
    line.TABLA = MVM.recordName;
    line.CNSTABLA = MVM.CNSMVM.value().text();

    line.MNJ_CONVENIO = "N";
    line.PROGRAMA = "RptContable";
    line.USUARIO = context.GLO.USUARIO;
    line.IDSEDE = context.GLO.IDSEDE;
    line.FECHA_MDF = context.clock.now();
    return line;
}

// The ids sort as the movements do.
std::vector<MCHRecord> linesOf(Context& context, const std::vector<PolicyEntry>& entries)
{
    const MVMRecord& MVM = context.file<MVMRecord>();
    std::vector<MCHRecord> lines;
    MCHRecord line = commonLine(context);
    for (const PolicyEntry& entry : entries) {
        // Padding with zeros makes the texts sort like the numbers: the first line of movement 345
        // in document 12 gets 0000000012, 0000000345 and 001 joined together. The current line is
        // not yet in the vector, hence the + 1.
        line.NROASIENTO = fmt::format("{:010}{:010}{:03}", MVM.CNSMVI.value().integer(),
            MVM.CNSMVM.value().integer(), lines.size() + 1);
        line.CUENTA = entry.CUENTA;
        line.TIPO = entry.TIPO;
        line.VALOR = entry.VALOR;
        // Stores a copy, so the same line can serve for the next entry, which sets these four
        // columns anew.
        lines.push_back(line);
    }
    return lines;
}

// Adds to what the header has, for summing its lines afresh would make a run quadratic. Whole units do not
// add up to the whole units of a sum, so that in them the lines are summed.
void addToTotals(Context& context, const std::vector<PolicyEntry>& entries, TotalsOptions options)
{
    auto& MCP = context.file<MCPRecord>();
    const Row asRead = MCP.values();
    VoucherTotals totals;
    // Three lines of 0.40 each come to 0 in whole units, but their sum of 1.20 comes to 1. The sum
    // is read from the database, so the new lines must have been added before.
    if (options.wholeUnits) {
        totals = sumOfLines(context.db, MCP.COMPANIA, MCP.MCPCNS).asStored(true);
    } else {
        totals = {
            {MCP.TOTALDEBITO.amount(), MCP.TOTALCREDITO.amount()}, MCP.NROASIENTOS + std::ssize(entries)};
        totals += totalsOf(entries);
    }
    setTotals(MCP, totals);
    MCP.rewriteRow(asRead);
}

// Adds the row of this key, or rewrites it when it is there.
void save(FileManager& file, const Key& key, const Parameters& id, const std::function<void()>& fill)
{
    const bool exists = file.fetchByKey(key, id);
    const Row asRead = file.buffer().values();
    fill();
    if (exists)
        file.rewriteRow(asRead);
    else
        file.addRow();
}

} // namespace

// Looks just among the vouchers of the inventory batch and takes the one with the lowest MCPCNS.
// On success its header is in the MCP buffer, where the other steps expect it.
bool InventoryVoucher::fetch(Context& context) const
{
    auto& MCP = context.file<MCPRecord>();
    MCP.clear();
    MCP.select(
        "WHERE COMPANIA = ? AND ANO = ? AND MES = ? AND COMPROBANTE = ? AND DOCUMENTO = ? AND LOTE = ? "
        "ORDER BY MCPCNS",
        {period.company, period.year, period.month, type, number, inventoryBatch});
    return MCP.nextRow();
}

bool OASIENTOSCON(Context& context, const InventoryVoucher& voucher, Date date, PostingMode mode,
    std::vector<MCHRecord>& QMCH)
{
    const std::vector<PolicyEntry> entries = ledgerEntries(context.QCUED);
    // The checks come first, so refused entries create no header. Either way of getting one leaves
    // it in the MCP buffer, from which linesOf() copies. On refusal QMCH is not touched.
    if (!canBePosted(context, entries) || !(voucher.fetch(context) || addHeader(context, voucher, date)))
        return false;

    QMCH = linesOf(context, entries);
    std::vector<Row> rows;
    PostingBatch balances;
    for (const MCHRecord& line : QMCH) {
        rows.push_back(line.values());
        balances.add(line);
    }
    // Header and lines are written in a trial too; just the balances and totals are left out. The
    // lines go in before addToTotals(), which may sum them from the table.
    addRows(context.db, MCHRecord::declaration(), rows);

    // Nobody ever sees a trial's sums, and PostgreSQL slows down on rows rewritten over and over in one
    // transaction.
    if (mode == PostingMode::real) {
        balances.post(context, voucher.period);
        addToTotals(context, entries, voucher.totals);
    }
    return true;
}

bool OASIENTOSFIN(Context& context, Commitment kind, Date date, std::string_view thirdParty)
{
    const MVMRecord& MVM = context.file<MVMRecord>();
    const MVIRecord& MVI = context.file<MVIRecord>();
    const bool payable = kind == Commitment::payable;
    if (thirdParty.empty())
        return refuse(context,
            fmt::format(
                "DOCUMENTO {} SIN TERCERO PARA LA CUENTA POR {}", MVI.DOCTO, payable ? "PAGAR" : "COBRAR"));

    // The commitment grows on this side and shrinks on the other. For a payable, a CR of 1000 and
    // a DB of 150 leave 850 owed. The entries are taken as they came, signs included, so a CR of
    // -150 has the same effect as that DB.
    const std::string_view side = payable ? "CR" : "DB";
    Amount owed;
    for (const PolicyEntry& entry : context.QCUED)
        if (entry.TPASIENTO == (payable ? "CXP" : "CXC"))
            owed += entry.TIPO == side ? entry.VALOR : -entry.VALOR;

    const std::string_view commitmentClass = payable ? "P" : "C";
    // Built from the movement's own keys, so running the same movement again finds the commitment
    // and rewrites it instead of adding a second.
    const std::string id =
        commitmentId(kind, MVM.COMPANIA, MVM.BODEGA, MVM.CNSMVI.value().text(), MVM.CNSMVM.value().text());
    // Checked before anything is saved, because the id is the key of both rows.
    if (characterCount(id) > FCTRecord::CNSFCTColumn.width)
        return refuse(context, fmt::format("CONSECUTIVO DE COMPROMISO {} DEMASIADO LARGO", id));

    auto& FCT = context.file<FCTRecord>();
    save(FCT, FCT.FCTLLAVE2, {id}, [&] {
        FCT.CNSFCT = id;
        FCT.COMPANIA = MVM.COMPANIA;
        FCT.CLASE = commitmentClass;
        FCT.IDTERCERO = thirdParty;
        // A movement without an invoice number takes the number of its document.
        FCT.N_FACTURA = MVM.N_FACTURA.blank() ? MVI.DOCTO : MVM.N_FACTURA;
        FCT.F_VENCE = FCT.F_FACTURA = date;
        FCT.VR_FACTURA = FCT.VR_TOTAL = owed;
        FCT.TRANSACCION = MVM.TRANS;
        FCT.TIPO = inventoryBatch;
    });
    auto& FCTI = context.file<FCTIRecord>();
    // The whole amount falls due in instalment number 1, on the same date as the commitment.
    save(FCTI, FCTI.FCTILLAVE, {id, 1}, [&] {
        FCTI.CNSFCT = id;
        FCTI.N_CUOTA = 1;
        FCTI.F_P_C = date;
        FCTI.VR_TOTAL = owed;
        FCTI.DB_CR = side;
    });
    return true;
}

// For a payable of company 01, warehouse B1, document 12 and movement 345 this gives
// P01-B1-12-345. The hyphens keep 12 and 345 distinct from 123 and 45.
std::string commitmentId(Commitment kind, std::string_view company, std::string_view warehouse,
    std::string_view CNSMVI, std::string_view CNSMVM)
{
    return fmt::format(
        "{}{}-{}-{}-{}", kind == Commitment::payable ? "P" : "C", company, warehouse, CNSMVI, CNSMVM);
}

} // namespace vorn
