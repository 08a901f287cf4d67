// Giving one third party to all the movements of a cost centre, in every period.
#include "conventions/carriers.h"
#include "conventions/index_lookup.h"
#include "conventions/table_failures.h"
#include "dictionary/dimensions.h"
#include "dictionary/third_parties.h"
#include "journal/procedures.h"
#include "suite/posting.h"
#include "suite/saving.h"
#include "suite/selection_lists.h"

namespace vorn {
namespace {

// Identifies the balance rows that mergeBalances must join. The caller sets IDTERCERO first, so
// rows that differed only in third party get equal keys. The company is not needed in the key, as
// the rows read belong to one.
Row balanceKey(const SACRecord& balance)
{
    Row key{balance.ANO, balance.MES, balance.CUENTA};
    for (const Dimension& dimension : dimensions)
        key.push_back(balance.*dimension.balance);
    return key;
}

// Adds the five amounts; the other fields of the total stay as they were.
void addBalance(SACRecord& total, const SACRecord& more)
{
    for (const auto amount : {&SACRecord::SALDOINICIAL, &SACRecord::DEBITOS, &SACRecord::CREDITOS,
             &SACRecord::AJUSTEDEBITO, &SACRecord::AJUSTECREDIT})
        total.*amount = (total.*amount).amount() + (more.*amount).amount();
}

// Runs the whole update in one transaction: period by period it moves the lines and posts the
// difference, then account by account it merges the balance rows still held under other third
// parties.
class ThirdPartyUpdate : public Procedure {
public:
    explicit ThirdPartyUpdate(Context& context) : Procedure(context, "Vorn1:WinActPRO") {}

private:
    struct Locals : Record {
        VORN_RECORD(Locals, "LOC");
        VORN_TEXT(CCOSTO, 20);
        VORN_TEXT(TERCERO, 20);
    };

    Control layout() override
    {
        return window("Actualizar Tercero",
            entry(LOC.CCOSTO, "Centro de Costo :").lookup(indexValueLookup(*this, "Ccosto"), "?Button4"),
            entry(LOC.TERCERO, "Tercero :")
                .lookup(lookupIn({PRO, PRO.PROLLAVE, PRO.CODIGO, PABU1::SLCPRO}), "?CallLookup"),
            progress(GLO.TREG),
            buttons(
                button("?Button2", "&Aceptar", [this] { takeRun(); }).icon("Aceptar.ICO").writes(),
                closeButton()));
    }

    void takeRun()
    {
        if (LOC.CCOSTO.blank() || LOC.TERCERO.blank())
            return refuseField(control(LOC.TERCERO), "Diligencie los Campos en Pantalla", "Revise",
                MessageIcon::information);
        // Stays false both when update finds no lines and when it does not return, so the two end
        // in the same message.
        bool done = false;
        guarded([&] { done = update(); });
        message(done ? "Proceso Realizado" : "Proceso No Realizado", "Actualizacion de Tercero",
            done ? MessageIcon::information : MessageIcon::question);
        GLO.TREG = 0;
    }

    // The cost centre's lines on accounts that carry a third party.
    std::string linesConcerned() const
    {
        // Lines that already have the new third party are included on purpose: update asks for the
        // accounts after the lines have been moved, and would find none if they were left out.
        return sql("COMPANIA = {0} AND CCOSTO = {1}"
                   " AND CUENTA IN (SELECT CUENTA FROM CUI WHERE COMPANIA = {0} AND INDICE = 'Tercero')",
            GLO.CIAUSR, LOC.CCOSTO);
    }

    std::vector<Row> distinctOfLines(const std::string& columns) const
    {
        return onTable("MCH", [&] {
            return WQBS(context).rows("SELECT DISTINCT " + columns + " FROM MCH WHERE " + linesConcerned());
        });
    }

    // False when there are no such lines.
    bool update()
    {
        Transaction transaction = beginSave(db, GLO.CIAUSR);
        const std::vector<Row> periods = distinctOfLines("ANO, MES");
        std::int64_t periodsDone = 0;
        for (const Row& period : periods) {
            const std::string year = period[0].text();
            const std::string month = period[1].text();
            PostingBatch moved = onTable("MCH", [&] { return moveLines(year, month); });
            onTable("SAC", [&] { moved.post(context, {GLO.CIAUSR, year, month}); });
            // Whole-number percentage: with three periods it shows 33, 66 and 100. With no periods
            // the loop is not entered, so nothing is divided by zero.
            GLO.TREG = ++periodsDone * 100 / std::ssize(periods);
            redrawProgress();
        }
        // Follows the posting of the last period, because the merge reads the balance rows again
        // and must take in what was posted.
        for (const Row& account : distinctOfLines("CUENTA"))
            onTable("SAC", [&] { mergeBalances(account[0].text()); });
        transaction.commit();
        return !periods.empty();
    }

    // Answers the changes to post, so that the balances of the accounts that the lines feed follow too.
    PostingBatch moveLines(const std::string& year, const std::string& month)
    {
        // One condition serves both the query and the UPDATE, so the lines put in the batch are
        // the lines changed.
        const std::string lines = " WHERE " + linesConcerned() +
            sql(" AND ANO = {} AND MES = {} AND IDTERCERO <> {}", year, month, LOC.TERCERO);
        PostingBatch batch;
        MCH.select(lines);
        while (MCH.nextRow()) {
            // Removed under the old third party and added under the new, so the order around the
            // assignment matters: a debit of 500 leaves one and reaches the other. The loop alters
            // just the buffer.
            batch.remove(MCH);
            MCH.IDTERCERO = LOC.TERCERO;
            batch.add(MCH);
        }
        // Must follow the loop: once updated, the lines no longer meet the condition and the query
        // would find none to post.
        WDUM(context).send(sql("UPDATE MCH SET IDTERCERO = {}", LOC.TERCERO) + lines);
        return batch;
    }

    // What is left under other third parties, the opening balances, goes to the new one: one row for each
    // key.
    void mergeBalances(const std::string& account)
    {
        // No period is named, so the merge covers the account's balances in all of them.
        const std::string rows =
            sql(" WHERE COMPANIA = {} AND CUENTA = {} AND CCOSTO = {}", GLO.CIAUSR, account, LOC.CCOSTO);
        std::map<Row, SACRecord> merged;
        // The order decides which row survives: the first one met for a key, with the lowest
        // SACCNS, keeps its other fields and receives the amounts of the rest. Opening balances of
        // 300 and 200 under two third parties become one row of 500.
        SAC.select(rows + " ORDER BY SACCNS");
        while (SAC.nextRow()) {
            SAC.IDTERCERO = LOC.TERCERO;
            if (const auto [kept, isFirst] = merged.try_emplace(balanceKey(SAC), SAC); !isFirst)
                addBalance(kept->second, SAC);
        }
        std::vector<Row> balances;
        for (const auto& [key, balance] : merged)
            balances.push_back(balance.values());
        // The merged rows must be complete in memory by now, since this deletes the rows they were
        // read from before they are added back.
        WDUM(context).send("DELETE FROM SAC" + rows);
        addRows(db, SAC.layout(), balances);
    }

    File<MCHRecord>& MCH = useTable();
    File<SACRecord>& SAC = useTable();
    File<PRORecord>& PRO = useTable();
    Locals LOC;
};

} // namespace

Response WinActPRO(Context& context)
{
    return ThirdPartyUpdate(context).run();
}

} // namespace vorn
