// A connection to the books, the same on SQLite and on PostgreSQL.
#pragma once

#include "platform/runtime/value.h"

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vorn {

class Dialect;

using Row = std::vector<Value>;
using Parameters = std::vector<Value>;

// Whatever the database refuses. `what()` is the engine's own text.
class SqlError : public std::runtime_error {
public:
    enum class Kind { other, duplicateKey, busy, connectionLost };

    SqlError(Kind kind, std::string code, const std::string& text, std::string statement);

    Kind kind() const { return kind_; }
    const std::string& code() const { return code_; }
    // A lost connection that cannot have kept a change: none was made, or its transaction went with it.
    bool keptNothing() const;
    const std::string& statement() const { return statement_; }
    // The parameters of the statement, or of the one set of a batch that was refused, where they are known.
    const Parameters& values() const { return values_; }
    SqlError withValues(Parameters values) const;
    // The statement with the literals of its values where it has a ? for them, for a log to show.
    std::string statementWithValues() const;

private:
    Kind kind_;
    std::string code_;
    std::string statement_;
    Parameters values_;
};

// One row of a result while it is being read; what it answers lasts until the next row. Dates are read with
// `value`, since each engine spells them in its own way.
class RowReader {
public:
    virtual std::string_view text(int column) const = 0;
    virtual double real(int column) const = 0;
    virtual Value value(int column) const = 0;
    virtual int columnCount() const = 0;

protected:
    ~RowReader() = default;
};

// Used by one thread at a time. Statements mark their parameters with ?. A statement that fails throws
// SqlError and leaves its transaction usable. On both engines LIKE tells capitals from small letters and has
// no escape character unless given one, UPPER knows accented letters, and a NUL or a byte that is no UTF-8
// becomes U+FFFD.
class Connection {
public:
    virtual ~Connection() = default;

    // Answers the number of rows changed.
    virtual std::int64_t execute(std::string_view statement, const Parameters& parameters = {}) = 0;
    // Runs one statement for each set of parameters, all or none, without a round trip for each.
    virtual void executeMany(std::string_view statement, const std::vector<Parameters>& batch) = 0;
    // The same for `count` sets that `next` hands over in turn, from the first, once each, and each read
    // before `next` is called again. An engine that can does not hold them all at once.
    using NextParameters = std::function<const Parameters&(std::size_t)>;
    virtual void executeEach(std::string_view statement, std::size_t count, const NextParameters& next);
    // Hands over the rows without keeping them. `take` must not use this connection.
    virtual void stream(std::string_view statement, const Parameters& parameters,
        const std::function<void(const RowReader&)>& take) = 0;

    // Runs the statement over all the rows at once, not once for each: in it, {} stands for a query that
    // answers them, with columns of the types given named column1, column2 and so on; `before` and `after`
    // are the statement's parameters around it. A row's first column is never NULL. Very many rows take a
    // batch of a few statements, all or none. The rows are taken apart as they are bound, a few at a time, so
    // that they are never held twice.
    void executeOverRows(std::string_view statement, const std::vector<Type>& columns,
        std::vector<Parameters> rows, const Parameters& before = {}, const Parameters& after = {});
    // The same over `count` rows that `row` makes in turn, from the first, once each. An engine that binds
    // a few rows at a time asks for them as it binds them, so that they are never all held at once.
    using NextRow = std::function<Parameters(std::size_t)>;
    void executeOverRows(std::string_view statement, const std::vector<Type>& columns, std::size_t count,
        const NextRow& row, const Parameters& before = {}, const Parameters& after = {});

    std::vector<Row> query(std::string_view statement, const Parameters& parameters = {});
    // The first column of the first row; blank when there is none.
    Value scalar(std::string_view statement, const Parameters& parameters = {});

    // SQL that totals an amount over a group without drift, where SUM() would lose cents. 0 over no rows.
    std::string exactSum(std::string_view expression) const;

    // The steps of a `Transaction`, which is the way to use them. Every `begin` that succeeds is ended by a
    // `commit` that succeeds or by a `rollback`.
    virtual void begin(std::string_view company, std::chrono::milliseconds wait) = 0;
    virtual void commit() = 0;
    virtual void rollback() noexcept = 0;

    virtual const Dialect& dialect() const = 0;
    // Who the server knows this user to be; empty on SQLite, which has no users.
    virtual std::string role() const = 0;
};

// The codes of a lost connection, as the SQL standard gives them: none could be made; it was gone, or went
// with what was being read or with a transaction that was not committed; it went while a change was being
// committed, which may or may not have been kept.
inline constexpr std::string_view cannotConnectCode = "08001", connectionGoneCode = "08003",
                                  outcomeUnknownCode = "08007";

// How long a statement waits for a lock that somebody else holds.
inline constexpr std::chrono::seconds statementWait{10};
// The operator that joins two texts, on both engines.
inline constexpr std::string_view concatenationOperator = "||";

// What to do about a SQLite file that is not there. A PostgreSQL database is its administrator's to create.
enum class IfMissing { fail, create };

// `location` is a file name, or a postgresql:// address. Throws SqlError, with one line for the user.
std::unique_ptr<Connection> connect(const std::string& location, IfMissing ifMissing = IfMissing::fail);
bool isServerAddress(std::string_view location);
// The location as it may be shown or logged: without its password.
std::string describeLocation(const std::string& location);

// The value as a complete literal that means the same on both engines. Texts lose their trailing blanks.
std::string sqlLiteral(const Value& value);
// Conditions on a text expression, in which the % and _ of `text` are characters like any other.
std::string sqlBeginsWith(std::string_view expression, std::string_view text);
std::string sqlContains(std::string_view expression, std::string_view text);

// Writers of one company's books take turns; readers never wait. Leaving the scope without `commit` rolls
// back. A transaction inside another is a part of it that can be undone alone.
class Transaction {
public:
    // Throws SqlError of the kind `busy` when its turn does not come within `wait`.
    Transaction(Connection& db, std::string_view company, std::chrono::milliseconds wait);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    // Throws SqlError when the changes were not kept, or, with the connection lost, may not have been.
    void commit();

private:
    Connection& db_;
    bool open_ = true;
};

} // namespace vorn
