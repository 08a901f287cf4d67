// The books on a server that several workstations share.
#include "platform/runtime/text.h"
#include "platform/sql/dialect.h"
#include "platform/sql/engine_connection.h"
#include "platform/sql/postgresql_syntax.h"
#include "platform/sql/table_sql.h"

#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <poll.h>
#include <span>
#include <sys/socket.h>
#include <sys/stat.h>
#include <utility>

namespace vorn {
namespace {

class PostgresqlDialect final : public Dialect {
public:
    std::vector<std::string> prerequisites() const override
    {
        return {"CREATE EXTENSION IF NOT EXISTS citext"};
    }

    std::string_view typeName(Type type) const override
    {
        constexpr std::string_view names[] = {
            R"(TEXT COLLATE "C")", "BIGINT", "DOUBLE PRECISION", "DATE", "TIMESTAMP(2)"};
        return names[static_cast<int>(type)];
    }

    std::string_view caselessTypeName() const override { return R"(CITEXT COLLATE "C")"; }
    std::string_view nullsFirstInIndex() const override { return " NULLS FIRST"; }
    // Looking for entries alike to merge, whenever a page of the index fills, would be wasted: with many
    // columns that search takes most of the time of an insert. Servers before 13 never merge them.
    std::string_view uniqueEntriesIndex() const override
    {
        return mergesAlikeEntries ? " WITH (deduplicate_items = off)" : "";
    }

    bool mergesAlikeEntries = true;
    std::string_view countTablesNamed() const override { return "SELECT COUNT(TO_REGCLASS(?))"; }

    // Looks instead of locking, which would hold up the other companies and collide with the vacuum. Whoever
    // has an advisory lock is one of ours, and has taken a turn or is waiting for it. The view is read once,
    // by holder: each reading copies the server's whole table of locks, and a posting asks for each voucher.
    std::string_view countOutsideHolders() const override
    {
        return "SELECT COUNT(*) FROM (SELECT pid FROM pg_locks WHERE pid <> pg_backend_pid() GROUP BY pid "
               "HAVING BOOL_OR(granted "
               "AND database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
               "AND relation IN (SELECT TO_REGCLASS(name) FROM UNNEST(STRING_TO_ARRAY(?, ',')) name) "
               "AND mode NOT IN ('AccessShareLock', 'ShareUpdateExclusiveLock')) "
               "AND NOT BOOL_OR(locktype = 'advisory')) holders";
    }

    std::string asRead(const Column& column) const override
    {
        if (column.type != Type::text)
            return std::string(column.name);
        return fmt::format("RTRIM(LEFT({}, {}))", column.name, column.width);
    }

    RowsQuery rowsQuery(
        const std::vector<Type>& columns, std::span<Parameters> rows, std::size_t) const override
    {
        return rowsAsArrays(*this, columns, rows);
    }

    // Enough for a trip to take a while, few enough that the texts stay small.
    std::size_t rowsAtOnce() const override { return 10'000; }
};

// The server's numbers for its built-in types. They never change, but libpq has no header for them.
namespace oid {
constexpr Oid inferred = 0, boolean = 16, int8 = 20, int2 = 21, int4 = 23, float4 = 700, float8 = 701,
              date = 1082, timestamp = 1114, numeric = 1700;
}

using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;
using Take = std::function<void(const RowReader&)>;

std::int64_t toInteger(std::string_view digits)
{
    std::int64_t number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

// Whether a statement only reads, so that nothing is lost with its answer.
bool isRead(std::string_view statement)
{
    const std::size_t start = statement.find_first_not_of(" \t\n(");
    const std::string_view word = statement.substr(std::min(start, statement.size()), 6);
    return upper(word) == "SELECT";
}

std::string firstLine(std::string_view text)
{
    return std::string(text.substr(0, text.find('\n')));
}

// The one row of a result in single-row mode.
class PostgresqlRow final : public RowReader {
public:
    explicit PostgresqlRow(const PGresult* result) : result_(result) {}

    std::string_view text(int column) const override
    {
        return {PQgetvalue(result_, 0, column), static_cast<std::size_t>(PQgetlength(result_, 0, column))};
    }

    double real(int column) const override { return toNumber(text(column)); }
    int columnCount() const override { return PQnfields(result_); }

    Value value(int column) const override
    {
        const std::string_view spelt = text(column);
        if (spelt.empty())
            return {};
        switch (PQftype(result_, column)) {
        case oid::boolean:
            return spelt == "t" ? 1 : 0;
        case oid::int2:
        case oid::int4:
        case oid::int8:
            return toInteger(spelt);
        case oid::numeric: // such as the sum of whole numbers, which is whole on SQLite
            return spelt.size() <= 18 && spelt.find('.') == spelt.npos ? Value(toInteger(spelt))
                                                                       : real(column);
        case oid::float4:
        case oid::float8:
            return real(column);
        case oid::date:
            return Date::parse(spelt);
        case oid::timestamp:
            return Moment::parse(spelt);
        default:
            return spelt;
        }
    }

private:
    const PGresult* result_;
};

// The server infers a parameter's type from its place, much as SQLite converts it; but beside a whole number
// it would infer a whole number and refuse the cents.
std::vector<Oid> parameterTypes(std::span<const Parameters> batch)
{
    std::vector<Oid> types(batch.front().size(), oid::inferred);
    for (const Parameters& parameters : batch) {
        for (std::size_t position = 0; position < std::min(types.size(), parameters.size()); ++position) {
            if (parameters[position].type() == Type::real)
                types[position] = oid::float8;
        }
    }
    return types;
}

// The parts of an address by libpq's names for them; none when it cannot be read.
std::optional<std::map<std::string, std::string>> partsOf(const std::string& address)
{
    const std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)> options(
        PQconninfoParse(address.c_str(), nullptr), PQconninfoFree);
    if (!options)
        return {};
    std::map<std::string, std::string> parts;
    for (const PQconninfoOption* option = options.get(); option->keyword; ++option)
        parts[option->keyword] = option->val ? option->val : "";
    // An unescaped @ or / in a password spills the rest of it into parts that messages quote.
    if ((parts["host"] + parts["port"] + parts["dbname"]).find('@') != std::string::npos)
        return {};
    return parts;
}

// The password file that libpq looked in for this connection.
std::string passwordFileOf(const PGconn* attempt)
{
    const std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)> options(
        PQconninfo(const_cast<PGconn*>(attempt)), PQconninfoFree);
    for (const PQconninfoOption* option = options.get(); option && option->keyword; ++option)
        if (std::string_view(option->keyword) == "passfile" && option->val)
            return option->val;
    return "";
}

// What a user can do about a connection that could not be made, where libpq's words alone would mislead: it
// says no more of a password file that others may read than that no password was supplied.
std::string adviceOn(const PGconn* attempt, PGPing answer)
{
    if (answer == PQPING_NO_RESPONSE)
        return "El servidor no responde: no está en marcha, o esta máquina no llega a él.";
    if (answer == PQPING_REJECT)
        return "El servidor no acepta conexiones en este momento (se está iniciando o deteniendo): inténtelo "
               "de nuevo en un momento.";
    if (!PQconnectionNeedsPassword(attempt))
        return "Quien administra el servidor sabe si ese usuario y esa contraseña son los suyos, y si deja "
               "entrar desde esta máquina.";
    const std::string file = passwordFileOf(attempt);
    std::string shown = file;
    if (const char* home = std::getenv("HOME"); home && *home && file.starts_with(std::string(home) + '/'))
        shown = "~" + file.substr(std::strlen(home));
    struct stat status {};
    if (!file.empty() && ::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        (status.st_mode & (S_IRWXG | S_IRWXO)))
        return fmt::format(
            "El archivo {0} no se usa porque otros usuarios pueden leerlo: hágalo solo suyo con "
            "chmod 600 {0}",
            shown);
    return fmt::format("La contraseña va en {}, en la línea de este servidor, base y usuario.",
        shown.empty() ? "~/.pgpass" : shown);
}

class PostgresqlConnection final : public EngineConnection {
public:
    explicit PostgresqlConnection(const std::string& address) : address_(address)
    {
        server_.reset(PQconnectdbParams(connectionNames, connectionValues().data(), true));
        if (PQstatus(server()) != CONNECTION_OK)
            throw cannotConnect();
        setUp();
    }

    std::int64_t execute(std::string_view statement, const Parameters& parameters) override
    {
        return run(statement, {&parameters, 1}, nullptr);
    }

    void executeMany(std::string_view statement, const std::vector<Parameters>& batch) override
    {
        if (!batch.empty())
            run(statement, batch, nullptr);
    }

    void stream(std::string_view statement, const Parameters& parameters, const Take& take) override
    {
        run(statement, {&parameters, 1}, take);
    }

    const Dialect& dialect() const override { return dialect_; }
    std::string role() const override { return role_; }

private:
    using Signature = std::pair<std::string, std::vector<Oid>>;

    // The address overrides what stands before it, and is overridden by what follows.
    static constexpr const char* connectionNames[] = {
        "connect_timeout", "application_name", "dbname", "client_encoding", nullptr};
    std::array<const char*, 5> connectionValues() const
    {
        return {"10", "vorn", address_.c_str(), "UTF8", nullptr};
    }

    SqlError cannotConnect() const
    {
        const PGPing answer = PQpingParams(connectionNames, connectionValues().data(), true);
        return {SqlError::Kind::connectionLost, std::string(cannotConnectCode),
            fmt::format("No se puede conectar con {}: {}. {}", describePostgresqlAddress(address_),
                firstLine(PQerrorMessage(server())), adviceOn(server(), answer)),
            ""};
    }

    // What every session on the server starts with, the first time and each time it is reached again.
    void setUp()
    {
        PQsetNoticeProcessor(
            server(), [](void*, const char*) {}, nullptr);
        dialect_.mergesAlikeEntries = PQserverVersion(server()) >= 130000;
        // Compiling a statement to machine code takes longer than any of ours takes to run.
        runScript(fmt::format("SET standard_conforming_strings = on; SET DateStyle = ISO; SET jit = off; "
                              "SET extra_float_digits = 3; SET lock_timeout = '{}s'; "
                              "SET default_transaction_isolation = 'read committed'",
            statementWait.count()));
        const Row facts = query("SELECT SESSION_USER, TO_REGCOLLATION('\"und-x-icu\"')").front();
        role_ = facts[0].text();
        if (!facts[1].blank())
            caseCollation_ = "und-x-icu";
    }

    // Reads what the server sent unasked, so that a server that has gone away since the last trip (stopped or
    // restarted) is noticed before anything is sent to it.
    void noticeHangUp() const
    {
        pollfd socket{.fd = PQsocket(server()), .events = POLLIN, .revents = 0};
        while (PQstatus(server()) == CONNECTION_OK && !PQisBusy(server()) && ::poll(&socket, 1, 0) > 0) {
            // A server that ends the session says why first, which goes to the notice processor.
            if (!PQconsumeInput(server()))
                break;
        }
    }

    // A server that was lost is reached again at the next trip, unless a transaction had begun on it: that
    // went with the connection, and its end tells of it. A transaction that is only beginning reaches it
    // before it counts as begun.
    void reachServer()
    {
        noticeHangUp();
        if (PQstatus(server()) == CONNECTION_OK || inTransaction())
            return;
        PQreset(server());
        if (PQstatus(server()) != CONNECTION_OK)
            throw cannotConnect();
        prepared_.clear();
        held_.clear();
        startAfresh();
        setUp();
    }

    // What the server has answered so far to one trip's commands. The first failure is the one that counts.
    struct Outcome {
        std::string_view statement;
        const Parameters* values = nullptr; // of the execution whose answer is being read
        std::int64_t rowsChanged = 0;
        std::exception_ptr refusal;
        std::exception_ptr readerFailure;
    };

    PGconn* server() const { return server_.get(); }

    void runScript(const std::string& statements) override
    {
        reachServer();
        std::vector<std::string> script = takeHeld();
        script.push_back(statements);
        const std::string text = join(script, "; ");
        const Result result(PQexec(server(), text.c_str()), PQclear);
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw errorOf(result.get(), text);
    }

    // A nested transaction's savepoints travel with the next trip, which is never far: its first statement,
    // or its end. One set and released with nothing between is left out.
    void setSavepoint() override { held_.emplace_back(setNested); }
    void releaseSavepoint() override
    {
        if (!held_.empty() && held_.back() == setNested)
            held_.pop_back();
        else
            held_.emplace_back("RELEASE nested");
    }

    void rollBack(bool outermost) override
    {
        std::vector<std::string> held = std::exchange(held_, {});
        if (outermost)
            return runScript("ROLLBACK");
        // A savepoint never sent has nothing to undo; what was held before it still goes with the next trip.
        if (!held.empty() && held.back() == setNested) {
            held.pop_back();
            held_ = std::move(held);
            return;
        }
        // The rest are savepoints of transactions nested deeper, which go the same way. Their release would
        // be refused in a transaction that a failure has spoiled.
        std::vector<std::string> script(held.size() + 1, "ROLLBACK TO nested; RELEASE nested");
        runScript(join(script, "; "));
    }

    // What is held back, to go first in a trip; nothing once the transaction is over.
    std::vector<std::string> takeHeld()
    {
        std::vector<std::string> held = std::exchange(held_, {});
        if (!engineInTransaction())
            held.clear();
        return held;
    }

    bool engineInTransaction() const override
    {
        const PGTransactionStatusType status = PQtransactionStatus(server());
        return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
    }

    // COMMIT would answer a transaction in error by rolling it back without complaint.
    bool engineCanCommit() const override
    {
        noticeHangUp();
        return PQtransactionStatus(server()) == PQTRANS_INTRANS;
    }
    bool engineConnected() const override { return PQstatus(server()) == CONNECTION_OK; }

    // The turn is always awaited next, and BEGIN goes to the server with it, in one trip. A server lost since
    // the last trip is reached again first, while no transaction stands in the way of setting the session up.
    void beginOutermost(std::chrono::milliseconds) override
    {
        reachServer();
        beginning_ = true;
    }

    void awaitTurn(std::string_view company, std::chrono::milliseconds wait) override
    {
        // A timeout of 0 would mean for ever. Each schema is a set of books with turns of its own.
        runScript(fmt::format("{}SET LOCAL lock_timeout = {}; "
                              "SELECT pg_advisory_xact_lock(hashtext(current_schema()), hashtext({})); "
                              "SET LOCAL lock_timeout = '{}s'",
            std::exchange(beginning_, false) ? "BEGIN; " : "", std::max<std::int64_t>(wait.count(), 1),
            sqlLiteral(company), statementWait.count()));
    }

    // Everything goes to the server in one trip. Outside a transaction a trip is all or none by itself;
    // inside one a savepoint makes it so, and keeps a failure from spoiling the transaction.
    std::int64_t run(std::string_view statement, std::span<const Parameters> batch, const Take& take)
    {
        reachServer();
        requireTransactionIntact();
        if (prepared_.size() >= preparedStatementLimit) {
            runScript("DEALLOCATE ALL");
            prepared_.clear();
        }
        // A plan made while its table was small may scan a whole index for each row, now that it has grown.
        constexpr std::size_t batchWorthReplanning = 100;
        if (batch.size() >= batchWorthReplanning)
            runScript("DISCARD PLANS");
        const bool guarded = engineInTransaction();
        Signature signature(statement, parameterTypes(batch));
        const auto known = prepared_.find(signature);
        const bool isNew = known == prepared_.end();
        const std::string name = isNew ? fmt::format("vorn{}", prepared_.size()) : known->second;

        const std::vector<std::string> held = takeHeld();
        PQenterPipelineMode(server());
        for (const std::string& command : held)
            sendCommand(command.c_str());
        if (guarded)
            sendCommand("SAVEPOINT statement");
        if (isNew)
            sendPreparation(name, signature);
        for (const Parameters& parameters : batch)
            sendExecution(name, parameters);
        if (guarded)
            sendCommand("RELEASE statement");
        PQpipelineSync(server());

        Outcome outcome{statement};
        for (std::size_t command = 0; command < held.size(); ++command)
            receive(outcome);
        if (guarded)
            receive(outcome);
        // A single statement that cannot be prepared is still told with its values.
        outcome.values = batch.size() == 1 ? &batch.front() : nullptr;
        if (isNew && receive(outcome))
            prepared_.emplace(std::move(signature), name);
        for (const Parameters& parameters : batch) {
            outcome.values = &parameters;
            receive(outcome, take);
        }
        outcome.values = nullptr;
        if (guarded)
            receive(outcome);
        endTrip(outcome);
        return outcome.rowsChanged;
    }

    // Sending fails only with the connection, and `receive` then finds no answer.
    void sendCommand(const char* command)
    {
        PQsendQueryParams(server(), command, 0, nullptr, nullptr, nullptr, nullptr, 0);
    }

    void sendPreparation(const std::string& name, const Signature& signature)
    {
        const auto& [statement, types] = signature;
        PQsendPrepare(server(), name.c_str(), toPostgresql(statement, caseCollation_).c_str(),
            static_cast<int>(types.size()), types.data());
    }

    void sendExecution(const std::string& name, const Parameters& parameters)
    {
        std::vector<std::string> respelt;
        respelt.reserve(parameters.size());
        std::vector<const char*> texts;
        texts.reserve(parameters.size());
        for (const Value& value : parameters) {
            if (isNull(value))
                texts.push_back(nullptr);
            else if (value.type() == Type::text && isWellFormed(value.heldText()))
                texts.push_back(value.heldText().c_str());
            else
                texts.push_back(respelt.emplace_back(wellFormed(value.text())).c_str());
        }
        PQsendQueryPrepared(
            server(), name.c_str(), static_cast<int>(texts.size()), texts.data(), nullptr, nullptr, 0);
    }

    // Reads the answer to one command to its end, whatever happens, so that the next one starts in step.
    bool receive(Outcome& outcome, const Take& take = nullptr)
    {
        if (take)
            PQsetSingleRowMode(server());
        bool completed = false;
        while (const Result result{PQgetResult(server()), PQclear}) {
            const ExecStatusType status = PQresultStatus(result.get());
            completed = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
            if (completed)
                outcome.rowsChanged += toInteger(PQcmdTuples(result.get()));
            else if (status == PGRES_SINGLE_TUPLE)
                handOver(result.get(), take, outcome);
            else
                noteRefusal(result.get(), outcome);
            if (PQstatus(server()) != CONNECTION_OK)
                break;
        }
        if (!completed)
            noteRefusal(nullptr, outcome);
        return completed;
    }

    static void handOver(const PGresult* row, const Take& take, Outcome& outcome)
    {
        try {
            if (!outcome.readerFailure)
                take(PostgresqlRow(row));
        } catch (...) {
            outcome.readerFailure = std::current_exception();
        }
    }

    void noteRefusal(const PGresult* result, Outcome& outcome) const
    {
        if (outcome.refusal)
            return;
        const SqlError error = errorOf(result, outcome.statement);
        outcome.refusal = std::make_exception_ptr(
            outcome.values && !outcome.values->empty() ? error.withValues(*outcome.values) : error);
    }

    void endTrip(Outcome& outcome)
    {
        // Outside a transaction it is only now that the server commits, and that can fail too.
        for (int silences = 0; PQstatus(server()) == CONNECTION_OK;) {
            const Result result(PQgetResult(server()), PQclear);
            if (PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC)
                break;
            noteRefusal(result.get(), outcome);
            if (!result && PQexitPipelineMode(server()))
                break;
            silences = result ? 0 : silences + 1;
            if (silences > 1)
                hangUp();
        }
        if (PQstatus(server()) != CONNECTION_OK)
            noteRefusal(nullptr, outcome);
        PQexitPipelineMode(server());

        if (PQtransactionStatus(server()) == PQTRANS_INERROR)
            runScript("ROLLBACK TO statement; RELEASE statement");
        if (outcome.refusal || outcome.readerFailure)
            std::rethrow_exception(outcome.refusal ? outcome.refusal : outcome.readerFailure);
    }

    // Once it has failed to send, libpq neither reads the answers that are due nor gives the connection up.
    void hangUp()
    {
        ::shutdown(PQsocket(server()), SHUT_RDWR);
        PQconsumeInput(server());
    }

    SqlError errorOf(const PGresult* result, std::string_view statement) const
    {
        const auto field = [&](int name) {
            const char* text = PQresultErrorField(result, name);
            return std::string(text ? text : "");
        };
        std::string code = field(PG_DIAG_SQLSTATE);
        const std::string text = field(PG_DIAG_MESSAGE_PRIMARY);

        auto kind = SqlError::Kind::other;
        // An error without a code is libpq's own: it could not send, though it still calls the connection
        // good.
        if (PQstatus(server()) != CONNECTION_OK || code.empty() ||
            field(PG_DIAG_SEVERITY_NONLOCALIZED) == "FATAL") {
            kind = SqlError::Kind::connectionLost;
            // Outside a transaction a change commits by itself, and its answer may be what was lost.
            if (inTransaction() || isRead(statement))
                code = connectionGoneCode;
        } else if (code == "23505") // unique_violation
            kind = SqlError::Kind::duplicateKey;
        else if (code == "55P03" || code == "40P01") // lock_not_available, deadlock_detected
            kind = SqlError::Kind::busy;
        return {
            kind, code, firstLine(text.empty() ? PQerrorMessage(server()) : text), std::string(statement)};
    }

    std::string address_;
    PostgresqlDialect dialect_;
    std::unique_ptr<PGconn, void (*)(PGconn*)> server_{nullptr, PQfinish};
    std::map<Signature, std::string> prepared_; // the server's name for each statement
    std::string role_;
    std::string_view caseCollation_ = "default";
    bool beginning_ = false; // BEGIN is yet to be sent
    static constexpr std::string_view setNested = "SAVEPOINT nested";
    std::vector<std::string> held_; // commands for the next trip
};

} // namespace

std::unique_ptr<Connection> connectToPostgresql(const std::string& address)
{
    // libpq's own complaint would quote the address, password and all.
    if (!partsOf(address))
        throw SqlError(SqlError::Kind::other, "",
            "La dirección de la base de datos no tiene la forma postgresql://usuario@servidor:puerto/base",
            "");
    return std::make_unique<PostgresqlConnection>(address);
}

std::string describePostgresqlAddress(const std::string& address)
{
    auto parts = partsOf(address).value_or(std::map<std::string, std::string>());
    const auto shown = [&](std::string_view before, const char* part, std::string_view after) {
        return parts[part].empty() ? "" : fmt::format("{}{}{}", before, parts[part], after);
    };
    return "postgresql://" + shown("", "user", "@") + parts["host"] + shown(":", "port", "") +
        shown("/", "dbname", "");
}

} // namespace vorn
