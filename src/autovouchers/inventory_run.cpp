/*
 * Posts the waiting inventory movements of one warehouse and period into a single voucher, and can
 * take such a posting away again. After selection, each movement is read, resolved to accounts
 * through its policy, written and marked, and what was kept is gathered for the report. The steps
 * hand data on through the record buffers, context.QCUED and QMCH, so their order matters. A real
 * run gives each movement its own transaction, while a trial does everything in one that is not
 * committed. Refusals go to the run log; a database error ends the run.
 */
#include "autovouchers/inventory_run.h"

#include "autovouchers/voucher_removal.h"
#include "autovouchers/warehouse.h"
#include "conventions/carriers.h"
#include "conventions/parameters.h"
#include "conventions/run_log.h"
#include "conventions/transactions.h"
#include "dictionary/inventory.h"
#include "platform/runtime/decimal.h"
#include "suite/automatic_voucher.h"
#include "suite/inventory_entries.h"
#include "suite/policies.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vorn {
namespace {

const TableNames postingTables{"MCP", "MCH", "SAC", "MVM", "CBT", "CBTN"};

// What a posted movement has in the place of an invoice, so that it is not invoiced.
constexpr std::string_view postedInvoiceId = "CONTGEN";
// removePosting looks for these same two values to free a movement; with other values here,
// movements marked earlier would stay taken.
constexpr std::string_view postedInvoiceNumber = "XXX";

// Those that the voucher's movements left. One that has been paid in part belongs to its payments too, and
// stays.
void removeCommitments(Context& context, std::string_view MCPCNS)
{
    constexpr std::size_t idsAtATime = 500;

    std::vector<std::string> ids;
    WAD(context).stream(
        sql("SELECT COMPANIA, BODEGA, CNSMVI, CNSMVM FROM MVM WHERE COMPANIA = {} AND MCPCNS = {}",
            context.GLO.CIAUSR, MCPCNS),
        [&](const RowReader& movement) {
            for (const Commitment kind : {Commitment::payable, Commitment::receivable})
                ids.push_back(commitmentId(kind, movement.text(0), movement.text(1), movement.value(2).text(),
                    movement.value(3).text()));
        });
    // A payment in either table spares the id in both. Rows with payments survive the first
    // DELETE, so the second still finds them.
    const std::string_view unpaid = " AND CNSFCT NOT IN (SELECT CNSFCT FROM FCT WHERE ACUM_PAG <> 0 UNION "
                                    "SELECT CNSFCT FROM FCTI WHERE ACUM_PAG <> 0)";
    // Keeps the IN lists short: 600 movements give 1200 ids, which go out as 500, 500 and 200.
    for (std::size_t first = 0; first < ids.size(); first += idsAtATime) {
        const auto last = ids.begin() + static_cast<std::ptrdiff_t>(std::min(first + idsAtATime, ids.size()));
        const std::string some =
            sqlList(std::vector<std::string>(ids.begin() + static_cast<std::ptrdiff_t>(first), last));
        for (const char* table : {"FCTI", "FCT"})
            WDUM(context).send(fmt::format("DELETE FROM {} WHERE CNSFCT IN {}{}", table, some, unpaid));
    }
}

// The codes of dispatches and their returns, which this run leaves alone.
std::string excludedTransactions(Context& context)
{
    // This code goes in even when blank, so that NOT IN gets at least one element; the other three
    // are added only when set.
    std::vector<std::string> codes{textOf(context, parameters::transDesp)};
    for (const Parameter& parameter : {parameters::transDev, parameters::transDespN, parameters::transDevN})
        if (std::string code = textOf(context, parameter); !code.empty())
            codes.push_back(std::move(code));
    return sqlList(codes);
}

// Serves one run: the counters are not reset and run() moves the result out, so a second run needs
// a new object.
class InventoryRun {
public:
    InventoryRun(ReportManager& report, const std::string& replaced)
        : report_(report), context(report.context), replaced_(replaced)
    {
    }

    PostedInventory run()
    {
        context.RRU.clear();
        try {
            if (mode_ == PostingMode::real)
                postEach();
            else
                tryAll();
        } catch (const SqlError& error) {
            logSqlError(context, error);
            failure_ = error;
        }
        // Only now, since no transaction may wait for the user.
        if (failure_)
            tellRunFailure(context, whatWasNotDone(), *failure_);
        return std::move(posted_);
    }

private:
    struct MovementKey {
        std::int64_t CNSMVI;
        std::int64_t CNSMVM;
        std::string ARTICULO; // for the progress, before the movement is read
    };

    // The number is taken in each movement's transaction until one is posted, so that a run that posts
    // nothing gives it back.
    void postEach()
    {
        // The window leaves the word "Automatico" here, which numbered() would take for a number.
        GLO.NRODOCTO.clear();
        for (const MovementKey& key : select()) {
            showProgress(key);
            const auto transaction = LOGOUT(context, postingTables);
            if (!transaction)
                return;
            const bool committed = succeeds([&] {
                // The number comes first because post() writes under it. If movement 1 fails and 2
                // is kept, the number taken for 1 is undone and cleared, 2 takes one again, and 3
                // reuses it.
                if (!numbered() || !readMovement(key) || !resolve() || !post())
                    return false;
                // Inside succeeds(), so that a database error in the commit itself also counts the
                // movement as not posted.
                transaction->commit();
                return true;
            });
            if (committed)
                keepForReport();
            else if (posted_.documents.empty())
                GLO.NRODOCTO.clear();
            if (failure_)
                failedMovement_ = key.CNSMVM;
            // A refused movement or a row conflict while posting sets neither flag, so the loop
            // goes on with the next one.
            if (unnumbered_ || failure_)
                return;
        }
    }

    // After the first failure the remaining movements are only checked.
    void tryAll()
    {
        const auto neverCommitted = LOGOUT(context, postingTables);
        if (!neverCommitted)
            return;
        // Must precede select(): only after the removal do the old voucher's movements wait again
        // and get selected.
        if (!replaced_.empty())
            removePosting(report_, replaced_);
        GLO.NRODOCTO.clear();
        if (!numbered())
            return;
        bool sound = true;
        for (const MovementKey& key : select()) {
            showProgress(key);
            // Passed over without touching `sound`, so the movements after it can still be posted.
            if (!readMovement(key))
                continue;
            // resolve() runs first so that its refusals reach the log even after a failure, while
            // post() then no longer runs. If 1 passes, 2 lacks a policy and 3 is right, only 1 is
            // written and reported.
            sound = succeeds([&] { return resolve() && sound && post(); });
            if (sound)
                keepForReport();
            if (failure_)
                return;
        }
    }

    std::string whatWasNotDone() const
    {
        if (mode_ == PostingMode::trial)
            return "La precontabilización no pudo terminar. Nada ha cambiado.";
        if (posted_.documents.empty())
            return "No se contabilizó ningún movimiento. Nada ha cambiado; puede intentarlo de nuevo.";
        return fmt::format(
            "La contabilización se detuvo en el movimiento {}, que quedó sin contabilizar con los "
            "que le siguen. Los anteriores quedaron en el comprobante {} {}.",
            failedMovement_, GLO.COMPROBANTE, GLO.NRODOCTO);
    }

    // Takes the voucher's number, unless it has one. Without one nothing can be posted.
    bool numbered()
    {
        if (GLO.NRODOCTO.blank())
            GLO.NRODOCTO = takeVoucherNumber(context, GLO.COMPROBANTE, inventoryVoucher(GLO).period);
        unnumbered_ = GLO.NRODOCTO.blank();
        return !unnumbered_;
    }

    // The movements to post.
    std::vector<MovementKey> select()
    {
        std::vector<MovementKey> keys;
        // The order keeps a document's movements together, on which startsDocument() relies:
        // documents 7, 7, 8 make two entries, but 7, 8, 7 would make three.
        WAD(context).stream(
            fmt::format("SELECT CNSMVI, CNSMVM, ARTICULO FROM MVM WHERE {} AND {} AND TRANS NOT IN {} "
                        "ORDER BY CNSMVI, CNSMVM",
                movementsOfThePeriod(context), waitingMovements, excluded_),
            [&](const RowReader& row) {
                keys.push_back({row.value(0).integer(), row.value(1).integer(), std::string(row.text(2))});
            });
        selected_ = std::ssize(keys);
        return keys;
    }

    void showProgress(const MovementKey& movement)
    {
        report_.showProgress(movement.ARTICULO, ++reached_, selected_);
    }

    // A statement that the database refuses, the marking's too, ends the run.
    bool succeeds(const Predicate& step)
    {
        // RowConflict is only logged and the run can go on, whereas SqlError also sets failure_,
        // by which both loops stop.
        try {
            return step();
        } catch (const SqlError& error) {
            logSqlError(context, error);
            failure_ = error;
        } catch (const RowConflict& conflict) {
            log("{}", conflict.what());
        }
        return false;
    }

    // Inside the transaction, so that what another run has posted since the selection is seen.
    bool readMovement(const MovementKey& key)
    {
        if (!MVM.fetchByKey(MVM.MVMLLAVE, {GLO.CIAUSR, GLO.BODEGA, key.CNSMVI, key.CNSMVM}))
            return fail("MOVIMIENTO DE INVENTARIO PARA CONSECUTIVO {} NO ENCONTRADO", key.CNSMVM);
        // Tests the same three fields as waitingMovements; the two must agree, or selected
        // movements would be refused here.
        if (!MVM.MCPCNS.blank() || !MVM.CNSFCT.blank() || !MVM.N_FACTURAV.blank())
            return fail(
                "MOVIMIENTO DE INVENTARIO PARA CONSECUTIVO {} YA CONTABILIZADO O FACTURADO", key.CNSMVM);
        return true;
    }

    // Leaves the movement's accounts and amounts in QCUED.
    bool resolve()
    {
        if (!readReferences())
            return false;
        // With rounding on, 3 units at 33.35 give 100 instead of 100.05.
        const Amount value = wholeUnits_
            ? rounded(Decimal(MVM.Q_MVMES) * Decimal(MVM.COSTO), Decimal::Places::units)
            : Amount(MVM.Q_MVMES * MVM.COSTO);
        log(" MVM:CNSMVI {} ARTICULO {} VALOR {} CANTIDAD {} MVM:COSTO {} LOC:CONT_TRA {} TRA:POLCONTABLE {}",
            MVM.CNSMVI.value().text(), MVM.ARTICULO, Value(value).text(), MVM.Q_MVMES.value().text(),
            MVM.COSTO.value().text(), policySource_, TRA.POLCONTABLE);

        const bool byTransaction = policySource_ == 1;
        const TextField& policy = byTransaction ? TRA.POLCONTABLE : ART.POLCONTABLE;
        if (policy.blank())
            return fail("POLITICA DE CONTABILIZACION PARA {} NO DEFINIDA ",
                byTransaction ? "TRANSACCION DE INVENTARIOS " + MVM.TRANS : "ARTICULO " + MVM.ARTICULO);
        return resolvePolicy(policy, value);
    }

    bool readReferences()
    {
        if (!MVI.fetchByKey(MVI.MVILLAVE, {GLO.CIAUSR, GLO.BODEGA, MVM.CNSMVI}))
            return fail("CONTROL DE INVENTARIO NO EXISTE {} (MVI)", MVM.ARTICULO);
        if (!TRA.fetchByKey(TRA.TRALLAVE, {GLO.CIAUSR, MVM.TRANS}))
            return fail("TRANSACCION DE INVENTARIOS {} NO EXISTE ", MVM.TRANS);
        if (!ART.fetchByKey(ART.ARTLLAVE, {GLO.CIAUSR, GLO.BODEGA, MVM.ARTICULO}))
            return fail("ARTICULO {} NO EXISTE ", MVM.ARTICULO);
        return true;
    }

    bool resolvePolicy(std::string_view policy, Amount value)
    {
        // Zero means that no matrix was found. Otherwise the accounts are looked for in
        // context.QCUED, which the next tests and post() read.
        const std::int64_t matrix = OVERCUMA(context, policy, MVM.TRANS, value);
        log(" NROCUMA# {}", matrix);
        if (matrix == 0)
            return fail("CUENTA DE CONTABILIZACION PARA ARTICULO {} TRANSACCION {} NO UBICADA, "
                        "REVISE POLITICA DE CONTABILIZACIÓN {}",
                MVM.ARTICULO, MVM.TRANS, policy);
        log("NROCUMA# = {} RECORDS(GLO:QCUED) = {}", matrix, context.QCUED.size());
        if (context.QCUED.empty())
            return fail("NO EXISTEN CUENTAS PARA CONTABILIZACION");
        // Without a CON entry write() would produce no ledger lines, yet mark() would still set
        // the movement as posted.
        if (std::ranges::count(context.QCUED, "CON", &PolicyEntry::TPASIENTO) == 0)
            return fail("CUENTAS PARA CONTABILIZACION NO APLICAN A CONTABILIDAD");
        return true;
    }

    bool post()
    {
        // Empty also tells write() that the ledger lines are still to be made, so lines left from
        // the last movement would stop this one's.
        QMCH.clear();
        // Entries are dated by the movement, so this global changes during the run; the window
        // saves its own date and puts it back.
        GLO.F_I = MVM.F_TRANS;
        log(" ACTUALIZ {}", context.QCUED.size());
        for (const PolicyEntry& entry : context.QCUED) {
            log(" QCUED:TPASIENTO {}", entry.TPASIENTO);
            if (!write(entry.TPASIENTO))
                return false;
        }
        // Last, because the mark stores the voucher id from MCP and must stand only if all entries
        // were written.
        mark();
        return true;
    }

    bool write(std::string_view kind)
    {
        // Each such entry makes its own commitment, while CON entries share one call: CON, CON,
        // CXP gives one set of ledger lines and one payable. Other kinds are passed over.
        if (kind == "CXP" || kind == "CXC")
            return OASIENTOSFIN(context, kind == "CXP" ? Commitment::payable : Commitment::receivable,
                GLO.F_I, MVI.IDTERCERO);
        // The first row for the ledger writes the lines of all.
        if (kind != "CON" || !QMCH.empty())
            return true;
        if (startsDocument())
            log("* Add_QMCP  QMCP:CNSMVI  = {} QMCP:DOCUMENTO = {}", MVI.CNSMVI.value().text(), GLO.NRODOCTO);
        InventoryVoucher voucher = inventoryVoucher(GLO);
        voucher.totals.wholeUnits = totalsInWholeUnits_;
        return OASIENTOSCON(context, voucher, GLO.F_I, mode_, QMCH);
    }

    void mark()
    {
        // The test for a blank MCPCNS makes the update miss a movement that another run has marked
        // meanwhile. The excluded codes are appended because they are already finished SQL, not a
        // value for sql() to format.
        const std::string statement =
            sql("UPDATE MVM SET MCPCNS = {0}, CNSFCT = {1}, N_FACTURAV = {2}, MCPCNSV = {0} "
                "WHERE COMPANIA = {3} AND BODEGA = {4} AND CNSMVI = {5} AND CNSMVM = {6} AND MCPCNS = ''",
                MCP.MCPCNS, postedInvoiceId, postedInvoiceNumber, MVM.COMPANIA, MVM.BODEGA, MVM.CNSMVI,
                MVM.CNSMVM) +
            " AND TRANS NOT IN " + excluded_;
        log(" ACTUALIZA MVM {}", statement);
        // No row changed means that the movement is not as it was read; succeeds() catches this,
        // so in a real run its transaction is dropped uncommitted.
        if (context.db.execute(statement) == 0)
            throw RowConflict("EL MOVIMIENTO CAMBIO MIENTRAS SE CONTABILIZABA");
    }

    bool startsDocument() const
    {
        return posted_.documents.empty() || posted_.documents.back().CNSMVI != MVI.CNSMVI;
    }

    void keepForReport()
    {
        // A document appears with its first kept movement, so one whose movements were all refused
        // is absent from the report.
        if (startsDocument())
            posted_.documents.push_back({MVI.CNSMVI, MVI.DOCTO, MVI.TRANS + " " + TRA.DESCRIPCION});
        for (const MCHRecord& line : QMCH)
            posted_.documents.back().lines.push_back({line.CUENTA, line.TIPO, line.VALOR.amount()});
        posted_.quantity = MVM.Q_MVMES;
        posted_.unitCost = MVM.COSTO;
    }

    template <class... Values>
    void log(fmt::format_string<const Values&...> line, const Values&... values)
    {
        context.RRU.append(fmt::format(line, values...));
    }

    template <class... Values>
    bool fail(fmt::format_string<const Values&...> why, const Values&... values)
    {
        log(why, values...);
        return false;
    }

    ReportManager& report_;
    Context& context;
    const std::string replaced_;
    GLORecord& GLO = context.GLO;
    File<MVMRecord>& MVM = report_.useTable();
    File<MVIRecord>& MVI = report_.useTable();
    File<TRARecord>& TRA = report_.useTable();
    File<ARTRecord>& ART = report_.useTable();
    File<MCPRecord>& MCP = report_.useTable();

    // These settings read GLO and context, so they must be declared after them. Being fixed here,
    // they hold for the whole run.
    const PostingMode mode_ = GLO.TP_CONT == "C" ? PostingMode::real : PostingMode::trial;
    const int policySource_ = numberOf(context, parameters::contTRA);
    const bool wholeUnits_ = isOn(context, parameters::roundCont);
    const bool totalsInWholeUnits_ = isOn(context, parameters::roundMCH);
    const std::string excluded_ = excludedTransactions(context);

    std::int64_t selected_ = 0;
    std::int64_t reached_ = 0;
    bool unnumbered_ = false;
    std::vector<MCHRecord> QMCH;      // the lines of the present movement
    std::optional<SqlError> failure_; // that ended the run
    std::int64_t failedMovement_ = 0;
    PostedInventory posted_;
};

} // namespace

PostedInventory postInventory(ReportManager& report, const std::string& replaced)
{
    return InventoryRun(report, replaced).run();
}

std::string movementsOfThePeriod(Context& context)
{
    const GLORecord& GLO = context.GLO;
    const std::string period = sql("COMPANIA = {} AND BODEGA = {} AND ANO = {} AND MES = {}", GLO.CIAUSR,
        GLO.BODEGA, GLO.ANO1, GLO.MES1);
    // When on, movements whose transaction has no policy are left out here instead of being
    // refused one by one in resolve().
    if (!isOn(context, parameters::contTRA))
        return period;
    return period +
        sql(" AND TRANS IN (SELECT TRANS FROM TRA WHERE COMPANIA = {} AND POLCONTABLE <> '')", GLO.CIAUSR);
}

void removePosting(Procedure& window, const std::string& MCPCNS)
{
    Context& context = window.context;
    // Must come before the update below, which clears the MCPCNS by which the commitments are
    // found.
    removeCommitments(context, MCPCNS);
    removeVoucher(window, MCPCNS);
    // Only the values that mark() wrote are blanked. A movement that has since got another CNSFCT
    // or N_FACTURAV keeps it, and therefore does not wait again.
    WDUM(context).send(
        sql("UPDATE MVM SET MCPCNS = '', CNSFCT = CASE CNSFCT WHEN {} THEN '' ELSE CNSFCT END, "
            "N_FACTURAV = CASE N_FACTURAV WHEN {} THEN '' ELSE N_FACTURAV END "
            "WHERE COMPANIA = {} AND MCPCNS = {}",
            postedInvoiceId, postedInvoiceNumber, context.GLO.CIAUSR, MCPCNS));
}

} // namespace vorn
