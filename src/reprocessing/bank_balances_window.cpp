// The window from which the bank balances are rebuilt.
#include "conventions/carriers.h"
#include "conventions/run_log.h"
#include "conventions/transactions.h"
#include "dictionary/banks.h"
#include "reprocessing/periods_window.h"
#include "reprocessing/procedures.h"
#include "reprocessing/run_progress.h"
#include "suite/bank_posting.h"
#include "suite/selection_lists.h"

namespace vorn {
namespace {

// The accounts whose balances are rebuilt.
struct BankScope : Record {
    VORN_RECORD(BankScope, "LOC");
    VORN_TEXT(TIPOREC, 1); // "C" all, "B" those of one bank, "U" one
    VORN_TEXT(BANCO, 4);
    VORN_TEXT(SUCURSAL, 20);
    VORN_TEXT(CTA_BCO, 20);

    // Anything but "C" counts as naming a bank, a blank type included, so an unset scope is
    // incomplete and does not pass for all the accounts.
    bool namesBank() const { return TIPOREC != "C"; }
    bool namesAccount() const { return TIPOREC == "U"; }

    bool complete() const
    {
        // "C" is complete as it stands and "B" needs its bank. "U" needs all three: with a bank
        // and a branch but a blank CTA_BCO it is incomplete, and canProcess() says no.
        return !(namesBank() && BANCO.blank()) && !(namesAccount() && (SUCURSAL.blank() || CTA_BCO.blank()));
    }

    // To follow another condition on MBC or SBC.
    std::string terms() const
    {
        // The columns carry no table name, so that the same text fits the UPDATE of SBC, the
        // queries on MBC and the subquery of listedWhen().
        if (namesAccount())
            return sql(" AND BANCO = {} AND SUCURSAL = {} AND CTA_BCO = {}", BANCO, SUCURSAL, CTA_BCO);
        return namesBank() ? sql(" AND BANCO = {}", BANCO) : "";
    }
};

// Rebuilds bank balances period by period for the scope held in LOC. The scope governs alike which
// periods listedWhen() offers, which balances are zeroed, which movements are posted and which
// openings are carried; if one of them used other terms, balances would be emptied and not
// refilled, or added to twice. Each period has its own transaction, so those already rebuilt stay
// when a later one fails.
class BankBalancesWindow : public PeriodsWindow {
public:
    explicit BankBalancesWindow(Context& context) : PeriodsWindow(context, "Vorn1:WinRecSBC") {}

private:
    Control layout() override
    {
        const std::vector<Item> scopes{{"Banco", "B"}, {"Unico", "U"}, {"Completo", "C"}};
        // These read LOC when they are called, so the entries appear and vanish as the type of
        // scope changes.
        const auto namesBank = [this] { return LOC.namesBank(); };
        const auto namesAccount = [this] { return LOC.namesAccount(); };
        const auto apply = [this] { applyScope(); };
        return window("Reconstruccion de Saldos Bancarios",
            row(dropList(LOC.TIPOREC, "Para :", scopes).onAccept(apply), spacer(), closingDateDisplay()),
            entry(LOC.BANCO, "Banco :").lookup(bankLookup()).onAccept([this] { takeBank(); })
                .beside(button("?CallLookup:2", "...", [this] { chooseBank(); }))
                .beside(display(BCO.DESCRIPCION))
                .visibleWhen(namesBank),
            entry(LOC.SUCURSAL, "Sucursal :").onAccept(apply).chosenWith(LOC.BANCO).visibleWhen(namesAccount),
            entry(LOC.CTA_BCO, "Cuenta :").onAccept(apply).chosenWith(LOC.BANCO)
                .beside(display(BCU.DESCRIPCION))
                .visibleWhen(namesAccount),
            startPeriodEntry(),
            periodList("@n2"),
            group("Procesados ... ", display(GLO.DSCPRO), progress(GLO.TREG)),
            periodButtons());
    }

    bool prepare() override
    {
        GLO.DSCPRO.clear();
        LOC.TIPOREC = "C";
        // Clears a bank or account left in LOC, since "C" names none. The scope and the closing
        // date are settled before the base class prepares.
        applyScope();
        VCT.fetchByKey(VCT.VCTLLAVE, {GLO.CIAUSR});
        GLO.FCIERRE = VCT.FCIERRE;
        // The result is not needed here: process() reads the accounts again and stops if it
        // cannot.
        loadAccounts();
        return PeriodsWindow::prepare();
    }

    void kill() override
    {
        // GLO outlives this window, so the date that prepare() put there is taken back.
        GLO.FCIERRE.clear();
        PeriodsWindow::kill();
    }

    bool loadAccounts()
    {
        try {
            // If the reading throws, QBCT keeps what it had, and the false result is what tells
            // process() not to use it.
            QBCT = readBankAccounts(db);
            return true;
        } catch (const SqlError& error) {
            context.screen.copyToClipboard(error.statementWithValues());
            message(fmt::format("{} {}", error.statementWithValues(), error.what()));
            return false;
        }
    }

    // A typed bank that the user did not then choose from the list is no bank: its name must not be that of
    // the one before.
    Lookup bankLookup()
    {
        Lookup lookup = lookupIn({BCO, BCO.BCOLLAVE, BCO.BANCO, PABU2::SLCBCO});
        // The wrapper holds the original choose, moved into it before the member is overwritten,
        // and passes its result on.
        lookup.choose = [this, choose = std::move(lookup.choose)](Field& bank) {
            if (choose(bank))
                return true;
            applyScope();
            return false;
        };
        return lookup;
    }

    void chooseBank()
    {
        bankLookup().choose(LOC.BANCO);
        takeBank();
    }

    void takeBank()
    {
        if (BCT.BANCO != LOC.BANCO) // typed, so no list has put its first account there
            BCT.fetchByKey(BCT.BCTLLAVE, {LOC.BANCO});
        // The account is taken over whatever the scope is; under "B" applyScope() clears it again
        // at once, so it must come after these lines.
        LOC.SUCURSAL = BCT.SUCURSAL;
        LOC.CTA_BCO = BCT.CTA_BCO;
        applyScope();
    }

    // Clears what the scope does not name, and reads the names of the rest.
    void applyScope()
    {
        if (!LOC.namesBank())
            LOC.BANCO.clear();
        if (!LOC.namesAccount()) {
            LOC.SUCURSAL.clear();
            LOC.CTA_BCO.clear();
        }
        // Read even when the keys have just been cleared, so that the names displayed follow the
        // codes.
        BCO.fetchByKey(BCO.BCOLLAVE, {LOC.BANCO});
        BCU.fetchByKey(BCU.BCULLAVE, {LOC.BANCO, LOC.SUCURSAL, LOC.CTA_BCO});
    }

    std::string listedWhen() const override
    {
        // Offers only periods with at least one movement in the scope. The terms go inside the
        // parentheses, where their bare column names belong to MBC.
        return fmt::format("EXISTS (SELECT 1 FROM MBC WHERE MBC.COMPANIA = CPC.COMPANIA AND "
                           "MBC.ANO = CPC.ANO AND MBC.MES = CPC.MES{})",
            LOC.terms());
    }

    void reportListFailure(const std::string& text) const override { message(text); }
    bool canProcess() const override { return PeriodsWindow::canProcess() && LOC.complete(); }

    void process(Selection selection) override
    {
        // Read afresh: an account that is not among them would be left with its balances at zero.
        if (!loadAccounts())
            return;
        // Emptied once for the whole run, so the log shown at the end covers all the selected
        // periods.
        context.RRU.clear();
        processEach(selection, [this](const LedgerPeriod& period) { return rebuild(period); });
        showRunLog(context);
        GLO.DSCPRO = "Fin  Proceso";
        finish(selection);
    }

    // Whether the run can go on, as it can after a failure: a period that stays as it was still opens with
    // the closing of the one before.
    bool rebuild(const LedgerPeriod& period)
    {
        try {
            const auto transaction = LOGOUT(context, {"MBC", "SBC"});
            // Tables that cannot be had end the whole run, while an SQL error below gives up just
            // this period.
            if (!transaction)
                return false;
            // The order matters: the totals are zeroed before movements are added to them, and the
            // openings are carried once the new totals are saved. The commit comes last, so an
            // error in between leaves the period as it was.
            clearBalances(period);
            postMovements(period);
            carryBankOpenings(context, period.company, period.year, period.month, LOC.terms());
            transaction->commit();
        } catch (const SqlError& error) {
            message(fmt::format("{} {}\nEl periodo {} {} quedó como estaba.", error.code(), error.what(),
                period.year, period.month));
        }
        return true;
    }

    void clearBalances(const LedgerPeriod& period)
    {
        progress_.announce(" Cerrando Saldos  " + period.digits());
        // Only the movements' totals are zeroed; the other columns of SBC are not touched here.
        WDUM(context).send(
            "UPDATE SBC SET DEBITOS = 0, CREDITOS = 0 WHERE " + period.condition("SBC") + LOC.terms());
    }

    void postMovements(const LedgerPeriod& period)
    {
        // One condition serves the count and the reading, so the progress ends at the rows really
        // posted.
        const std::string where = "WHERE " + period.condition("MBC") + LOC.terms();
        progress_.begin(fmt::format(" Creando Saldos  {} ", period.digits()),
            WDUM(context).scalar("SELECT COUNT(*) FROM MBC " + where).integer());

        BankPosting posting(context, QBCT);
        for (MBC.select(where); MBC.nextRow();) {
            progress_.row(MBC.CTA_BCO);
            posting.OCONTROLBCO(MBC);
        }
        // Must follow the last movement, and rebuild() must not commit before it.
        posting.save();
    }

    File<BCORecord>& BCO = useTable();
    File<BCTRecord>& BCT = useTable();
    File<BCURecord>& BCU = useTable();
    File<MBCRecord>& MBC = useTable();
    File<VCTRecord>& VCT = useTable();
    BankScope LOC;
    BankAccounts QBCT;
    RunProgress progress_{[this](const std::string& text, int percent) {
        GLO.DSCPRO = text;
        GLO.TREG = percent;
        redrawProgress();
    }};
};

} // namespace

Response WinRecSBC(Context& context)
{
    return BankBalancesWindow(context).run();
}

} // namespace vorn
