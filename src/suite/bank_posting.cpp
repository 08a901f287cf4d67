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

void BankPosting::OCONTROLBCO(const MBCRecord& MBC)
{
    const BankAccount account{MBC.BANCO.text(), MBC.SUCURSAL.text(), MBC.CTA_BCO.text()};
    if (!QBCT.contains(account)) {
        return context_.RRU.append(
            fmt::format("CUENTA BANCARIA {} {} {} NO EXISTE: MOVIMIENTO {} DEL PERIODO {} {} NO APLICADO",
                MBC.BANCO, MBC.SUCURSAL, MBC.CTA_BCO, MBC.CNSMBC, MBC.ANO, MBC.MES));
    }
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
    context_.db.executeMany(
        "INSERT INTO SBC (COMPANIA, ANO, MES, BANCO, SUCURSAL, CTA_BCO, DEBITOS, CREDITOS) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (COMPANIA, ANO, MES, BANCO, SUCURSAL, CTA_BCO) "
        "DO UPDATE SET DEBITOS = SBC.DEBITOS + EXCLUDED.DEBITOS, CREDITOS = SBC.CREDITOS + EXCLUDED.CREDITOS",
        batch);
    unsaved_.clear();
}

} // namespace vorn
