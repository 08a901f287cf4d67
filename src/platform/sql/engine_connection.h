// What the two engines' connections have in common. Nothing outside this folder needs it.
#pragma once

#include "platform/sql/connection.h"

namespace vorn {

// Keeps count of nested transactions, and notices when the engine has given one up by itself.
class EngineConnection : public Connection {
public:
    void begin(std::string_view company, std::chrono::milliseconds wait) final;
    void commit() final;
    void rollback() noexcept final;

protected:
    // Comes before every statement: one that ran after its transaction was lost would be kept on its own.
    void requireTransactionIntact() const;
    bool inTransaction() const { return depth_ > 0; }
    // For a connection made again outside a transaction: what the old one had left undone went with it.
    void startAfresh() { rollbackFailed_ = false; }

private:
    // Runs statements that have neither parameters nor rows.
    virtual void runScript(const std::string& statements) = 0;
    virtual bool engineInTransaction() const = 0;
    virtual bool engineCanCommit() const { return engineInTransaction(); }
    virtual bool engineConnected() const { return true; }
    virtual void beginOutermost(std::chrono::milliseconds wait) = 0;
    virtual void awaitTurn(std::string_view company, std::chrono::milliseconds wait) = 0;
    // The savepoint of a nested transaction. An engine may send them with whatever goes next.
    virtual void setSavepoint() { runScript("SAVEPOINT nested"); }
    virtual void releaseSavepoint() { runScript("RELEASE nested"); }
    // Undoes the transaction that ends, or the nested one, while the engine has one open.
    virtual void rollBack(bool outermost)
    {
        runScript(outermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
    }

    int depth_ = 0;
    std::string company_; // whose turn the outermost transaction took
    bool rollbackFailed_ = false;
};

// Each engine keeps this many prepared statements, and starts afresh when there would be more.
inline constexpr std::size_t preparedStatementLimit = 512;

std::unique_ptr<Connection> connectToSqlite(const std::string& path, IfMissing ifMissing);
std::unique_ptr<Connection> connectToPostgresql(const std::string& address);
std::string describePostgresqlAddress(const std::string& address);

} // namespace vorn
