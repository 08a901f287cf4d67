/*
 * Keeps the monthly balances of bank accounts in SBC. BankPosting gathers movements in memory,
 * refusing those whose account is not in the given set, and save adds the sums to the table. That
 * touches debits and credits only; carryBankOpenings works out the openings by walking each
 * account's months in order.
 */
#include "suite/bank_posting.h"

#include "dictionary/banks.h"
#include "dictionary/context.h"

namespace vorn {

BankAccounts readBankAccounts(Connection& db)
{
    File<BCTRecord> BCT(db);
    BankAccounts accounts;
    for (BCT.select({}); BCT.nextRow();)
        accounts.emplace(BCT.BANCO.text(), BCT.SUCURSAL.text(), BCT.CTA_BCO.text());
    return accounts;
}

void carryBankOpenings(Context& context, std::string_view company, std::string_view year,
    std::string_view month, std::string_view accounts)
{
    // Year and month are joined and compared as text, so "202403" comes before "202411"; this
    // needs months of two digits.
    const std::string firstMonth = std::string(year) + std::string(month);
    std::map<BankAccount, Amount> closings; // of the month before, once one has been read
    std::vector<Parameters> changes;
    // Months before the first one are read too, since the closing just before it is where the
    // carrying starts. The ORDER BY makes the row read last for an account its previous month.
    context.db.stream(
        fmt::format("SELECT BANCO, SUCURSAL, CTA_BCO, ANO, MES, SALDOINICIAL, DEBITOS, CREDITOS FROM SBC "
                    "WHERE COMPANIA = ?{} ORDER BY BANCO, SUCURSAL, CTA_BCO, ANO, MES",
            accounts),
        {company}, [&](const RowReader& row) {
            const BankAccount account{row.text(0), row.text(1), row.text(2)};
            const std::string period = std::string(row.text(3)) + std::string(row.text(4));
            Amount opening(row.real(5));
            if (const auto before = closings.find(account);
                before != closings.end() && period >= firstMonth) {
                // Only openings that differ are written back.
                if (before->second != opening) {
                    changes.push_back({before->second, company, row.text(3), row.text(4), row.text(0),
                        row.text(1), row.text(2)});
                }
                // The corrected opening goes into this month's closing, so a change reaches the
                // later months in one pass. If the month before closed at 100 and this row has
                // opening 80, debits 30 and credits 10, it now opens at 100 and closes at 120.
                opening = before->second;
            }
            closings[account] = opening + Amount(row.real(6)) - Amount(row.real(7));
        });
    // The updates wait until the reading is over, so the rows being streamed are not changed under
    // it.
    context.db.executeMany("UPDATE SBC SET SALDOINICIAL = ? WHERE COMPANIA = ? AND ANO = ? AND MES = ? AND "
                           "BANCO = ? AND SUCURSAL = ? AND CTA_BCO = ?",
        changes);
}

void BankPosting::OCONTROLBCO(const MBCRecord& MBC)
{
    const BankAccount account{MBC.BANCO.text(), MBC.SUCURSAL.text(), MBC.CTA_BCO.text()};
    if (!QBCT.contains(account)) {
        return context_.RRU.append(
            fmt::format("CUENTA BANCARIA {} {} {} NO EXISTE: MOVIMIENTO {} DEL PERIODO {} {} NO APLICADO",
                MBC.BANCO, MBC.SUCURSAL, MBC.CTA_BCO, MBC.CNSMBC, MBC.ANO, MBC.MES));
    }
    // The first movement of an account and period creates its entry with empty sums. A TIPO other
    // than "DB" counts as a credit.
    Sides& sides = unsaved_[{MBC.COMPANIA.text(), MBC.ANO.text(), MBC.MES.text(), account}];
    (MBC.TIPO == "DB" ? sides.debits : sides.credits) += MBC.VALOR.amount();
}

void BankPosting::save()
{
    std::vector<Parameters> batch;
    for (const auto& [key, sides] : unsaved_) {
        const auto& [company, year, month, account] = key;
        const auto& [bank, branch, number] = account;
        batch.push_back({company, year, month, bank, branch, number, sides.debits, sides.credits});
    }
    // Sums are added to what a row already holds: stored debits of 50 and unsaved debits of 20
    // leave 70.
    context_.db.executeMany(
        "INSERT INTO SBC (COMPANIA, ANO, MES, BANCO, SUCURSAL, CTA_BCO, DEBITOS, CREDITOS) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (COMPANIA, ANO, MES, BANCO, SUCURSAL, CTA_BCO) "
        "DO UPDATE SET DEBITOS = SBC.DEBITOS + EXCLUDED.DEBITOS, CREDITOS = SBC.CREDITOS + EXCLUDED.CREDITOS",
        batch);
    // Since the statement adds, keeping these would post them again at the next save. When it
    // throws, this line is not reached and they remain.
    unsaved_.clear();
}

} // namespace vorn
