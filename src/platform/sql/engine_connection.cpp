/*
 * Nests transactions by counting depth: the outermost level is the engine's own transaction,
 * deeper ones are savepoints. begin() opens a level, and commit() or rollback() closes it. The
 * first two check beforehand that the transaction survives; rollback() cannot throw, so it leaves
 * its failure in a flag for that check.
 */
#include "platform/sql/engine_connection.h"

namespace vorn {

void EngineConnection::begin(std::string_view company, std::chrono::milliseconds wait)
{
    requireTransactionIntact();
    if (depth_ == 0)
        beginOutermost(wait);
    else
        setSavepoint();
    // Counted only once opened, so a throw above leaves the depth unchanged.
    ++depth_;
    // The whole has the turn already, and keeps it until it ends.
    if (depth_ > 1 && company == company_)
        return;
    // A nested level for another company awaits that turn too, but leaves this name alone.
    if (depth_ == 1)
        company_ = company;
    try {
        awaitTurn(company, wait);
    } catch (...) {
        rollback();
        throw;
    }
}

void EngineConnection::commit()
{
    requireTransactionIntact();
    try {
        if (depth_ == 1)
            runScript("COMMIT");
        else
            releaseSavepoint();
    } catch (const SqlError& error) {
        if (depth_ > 1 || error.kind() != SqlError::Kind::connectionLost)
            throw;
        // It may be only the server's answer that was lost.
        throw SqlError(error.kind(), std::string(outcomeUnknownCode),
            "Se perdió la conexión al confirmar los cambios: compruebe si quedaron guardados.",
            error.statement());
    }
    // Skipped when the commit throws: the level stays open for rollback() to close.
    --depth_;
}

void EngineConnection::rollback() noexcept
{
    // Lowered first, so 0 below means the outermost is ending; from 2 to 1, only the savepoint is
    // undone.
    --depth_;
    try {
        if (engineInTransaction())
            rollBack(depth_ == 0);
        if (depth_ == 0)
            rollbackFailed_ = false;
    } catch (const std::exception&) {
        // From here begin() and commit() throw until an outermost rollback succeeds or
        // startAfresh() runs.
        rollbackFailed_ = true;
    }
}

void EngineConnection::requireTransactionIntact() const
{
    if (!rollbackFailed_ && (depth_ == 0 || engineCanCommit()))
        return;
    if (!engineConnected())
        throw SqlError(SqlError::Kind::connectionLost, std::string(connectionGoneCode),
            "Se perdió la conexión antes de terminar: no se guardó ninguno de los cambios en curso.", "");
    throw SqlError(SqlError::Kind::other, "",
        "La base de datos anuló la transacción: no se guardó ninguno de sus cambios.", "");
}

} // namespace vorn
