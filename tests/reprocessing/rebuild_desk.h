// The books and the windows of the balance rebuilds, for their tests.
#pragma once

#include "dictionary/vouchers.h"
#include "suite/movements.h"
#include "suite/posting.h"
#include "suite/saving.h"
#include "suite/sql_text.h"
#include "support/auditor.h"
#include "support/files.h"
#include "support/services.h"
#include "support/user.h"

namespace vorn {

// Values of "SAC:Ejecuta".
inline constexpr const char* rollUp = "1";
inline constexpr const char* storedProcedure = "2";
inline constexpr const char* reposting = "3";
inline constexpr const char* methods[] = {rollUp, storedProcedure, reposting};

// The sample's list of periods begins with 2025 01, which is closed.
class Rebuild : public AtTheDesk {
protected:
    Rebuild() { loadSample(); }

    // Deletes before it inserts, so that a parameter the sample already has, or that an earlier
    // pass has set, is replaced and not doubled.
    void setParameter(const char* name, const char* value)
    {
        db.execute("DELETE FROM VSV WHERE IDVARIABLE = ?", {name});
        add("VSV", "IDVARIABLE,DATO", {{name, value}});
    }

    // Without a WHERE this reopens every period. The window then lists January 2025 too, and row 1
    // of ?List1 is January where it would otherwise be February.
    void openJanuary() { db.execute("UPDATE CPC SET CERRADO = 0"); }

    // Rows count from 1 and include the closed periods. The thirteen periods of 2025 come first,
    // so a row up to 13 equals its month and row 14 is 2026 01.
    void choosePeriod(int row)
    {
        user.press("?CallLookup");
        user.row("?BROWSE:1", row);
        user.press("?SELECT");
    }

    // Without a closing date the window asks for one, and goes on with 31 December.
    void open(const char* process, int firstPeriod = 1)
    {
        user.run("WinRecSAC");
        choosePeriod(firstPeriod);
        if (user.message() == "Indique parametros")
            user.answer();
        user.choose("?LOC:PROCESO", process);
    }

    // Runs over the whole list from the first period on. ?Button4 ends the window itself when the
    // run succeeds, which the last check relies on; rebuildMonth has to press ?Close.
    void rebuildAll(const char* method, const char* process = "Reconstruir Saldos")
    {
        setParameter("SAC:Ejecuta", method);
        open(process);
        user.press("?Button4");
        EXPECT_EQ(user.answer(), "Proceso Terminado");
        EXPECT_TRUE(user.response());
    }

    // The month is a row for choosePeriod, so 14 means 2026 01. ?List1 starts at the chosen period
    // and leaves closed ones out, so row 1 is the wanted month only while that month is open;
    // January 2025 needs openJanuary first.
    void rebuildMonth(const char* method, int month)
    {
        setParameter("SAC:Ejecuta", method);
        open("Reconstruir Saldos", month);
        user.row("?List1", 1);
        user.press("?Button3");
        EXPECT_EQ(user.answer(), "Proceso Terminado");
        user.press("?Close");
    }

    // Drops the rows whose three amounts are zero, so books that differ only in such rows compare
    // equal. The condition follows an AND without parentheses: one that contains OR must bring its
    // own.
    Texts balances(const std::string& condition = "ANO = '2025'")
    {
        Texts found =
            rows(fmt::format("SELECT COMPANIA, ANO, MES, {}, SALDOINICIAL, DEBITOS, CREDITOS FROM SAC "
                             "WHERE (SALDOINICIAL <> 0 OR DEBITOS <> 0 OR CREDITOS <> 0) AND {}",
                BalanceKey::columnList("SAC"), condition));
        // Sorted here so that a comparison does not depend on the order in which an engine returns
        // rows.
        std::ranges::sort(found);
        return found;
    }

    Texts headers() { return rows("SELECT * FROM MCP ORDER BY COMPANIA, MCPCNS"); }

    // One text per row, such as "70|5|0" for opening, debits and credits. No company is asked for,
    // so an account that several companies use gives several rows.
    Texts amountsOf(const char* account, const char* year, const char* month)
    {
        return rows(
            sql("SELECT SALDOINICIAL, DEBITOS, CREDITOS FROM SAC WHERE CUENTA = {} AND ANO = {} AND MES = {}",
                account, year, month));
    }

    // Of every kind, but January's opening balances stay.
    void damage()
    {
        db.execute(
            "UPDATE SAC SET DEBITOS = DEBITOS + 7, CREDITOS = 0 WHERE COMPANIA = '01' AND CUENTA LIKE '1%'");
        db.execute("UPDATE SAC SET SALDOINICIAL = 3 WHERE COMPANIA = '01' AND MES IN ('02', '07')");
        db.execute("DELETE FROM SAC WHERE COMPANIA = '01' AND MES IN ('03', '13') AND CUENTA LIKE '5%'");
        // Surplus amounts, which a rebuild has to take away again.
        add("SAC", "COMPANIA,ANO,MES,CUENTA,SALDOINICIAL,DEBITOS",
            {{"01", "2025", "04", "110505", 11, 12}, {"01", "2025", "05", "999", 13, 14}});
        db.execute("UPDATE MCP SET TOTALDEBITO = 1, ASIENTOSCTL = 0 WHERE COMPANIA = '01'");
    }

    // A voucher of an account that carries no dimensions, not yet posted.
    void addVoucher(const char* year, const char* month, const char* account, const char* side, double amount)
    {
        // One line and no totals: the audit names the voucher until a run has totalled it. SAC is
        // not touched, so only a rebuild brings the amount into the balances.
        const std::string id = fmt::format("V{}", ++vouchersAdded_);
        add("MCP", "COMPANIA,MCPCNS,ANO,MES,COMPROBANTE,DOCUMENTO", {{"01", id, year, month, "NC", id}});
        add("MCH", "COMPANIA,MCPCNS,ANO,MES,COMPROBANTE,DOCUMENTO,CUENTA,TIPO,VALOR",
            {{"01", id, year, month, "NC", id, account, side, amount}});
    }

    // The account feeds itself through CUZ. Without that row the roll-up would leave it out of the
    // balances.
    void addAccount(const char* account)
    {
        add("CUE", "COMPANIA,CUENTA,TIPO", {{"01", account, "Detalle"}});
        add("CUZ", "COMPANIA,CUENTA,CUENTAAFECTA", {{"01", account, account}});
    }

    // Enters a balanced voucher and posts it, in a transaction and on a connection of its own, as another
    // workstation would.
    void postVoucherBeside(const char* month, double amount)
    {
        // Begun before the first insert and committed after the posting, so that the voucher and
        // its balances appear together to the run beside it.
        Transaction transaction = beginSave(clerk_.watched, "01");
        const std::string id = fmt::format("C{}", ++vouchersAdded_);
        insertRows(clerk_.watched, "MCP",
            "COMPANIA,MCPCNS,ANO,MES,COMPROBANTE,TOTALDEBITO,TOTALCREDITO,DEBITOSCTL,CREDITOSCTL,NROASIENTOS,"
            "ASIENTOSCTL",
            {{"01", id, "2025", month, "NC", amount, amount, amount, amount, 2, 2}});
        PostingBatch batch;
        MCHRecord& line = clerk_.context.file<MCHRecord>();
        for (const auto& [number, account, side] : {std::tuple{"1", "110505", "DB"}, {"2", "413505", "CR"}}) {
            insertRows(clerk_.watched, "MCH",
                "COMPANIA,MCPCNS,NROASIENTO,ANO,MES,COMPROBANTE,CUENTA,TIPO,VALOR",
                {{"01", id, number, "2025", month, "NC", account, side, amount}});
            // Both lines reuse the context's one MCHRecord; clearing it keeps values of the first
            // line out of the second.
            line.clear();
            line.CUENTA = account;
            line.TIPO = side;
            line.VALOR = amount;
            batch.add(line);
        }
        batch.post(clerk_.context, {"01", "2025", month});
        transaction.commit();
    }

private:
    // Shared by addVoucher and postVoucherBeside, so that no number is given twice within a test.
    int vouchersAdded_ = 0;
    // Must stay above clerk_, which is built from it: members are initialised in the order of
    // their declaration.
    std::unique_ptr<Connection> clerksConnection_ = database.connect();
    ServiceContext clerk_{*clerksConnection_};
};

} // namespace vorn
