// The books in a file of this machine.
#include "platform/runtime/text.h"
#include "platform/sql/dialect.h"
#include "platform/sql/engine_connection.h"
#include "platform/sql/schema.h"
#include "platform/sql/table_sql.h"
#include "platform/sql/writers_queue.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>

namespace vorn {
namespace {

using namespace std::chrono_literals;

// A column takes its affinity from its type's name. DATE is numeric, so 20250305 and '20250305' are one.
constexpr std::string_view dateTypeName = "DATE";
// The word TEXT in the name gives text affinity, where TIMESTAMP alone would be numeric.
// SqliteRow::value() recognises columns by these two names as the file declares them, so after a
// change here it would no longer know the columns of existing files.
constexpr std::string_view momentTypeName = "TIMESTAMP TEXT";

class SqliteDialect final : public Dialect {
public:
    std::vector<std::string> prerequisites() const override { return {}; }

    std::string_view typeName(Type type) const override
    {
        // Indexed by the number of the Type, so the order here must follow that of its
        // enumerators.
        constexpr std::string_view names[] = {"TEXT", "BIGINT", "REAL", dateTypeName, momentTypeName};
        return names[static_cast<int>(type)];
    }

    std::string_view caselessTypeName() const override { return "TEXT COLLATE NOCASE"; }
    // SQLite counts NULL as less than any other value, so its indexes have them first unasked.
    std::string_view nullsFirstInIndex() const override { return ""; }
    std::string_view uniqueEntriesIndex() const override { return ""; }

    std::string_view countTablesNamed() const override
    {
        return "SELECT COUNT(*) FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE";
    }

    std::string_view countOutsideHolders() const override { return ""; }

    std::string asRead(const Column& column) const override
    {
        // The type travels as its number and asReadFunction casts it back.
        return fmt::format("AS_READ({}, {}, {})", column.name, static_cast<int>(column.type), column.width);
    }

    // The rows are padded with rows of NULL to one of a few lengths, which the query leaves out.
    RowsQuery rowsQuery(
        const std::vector<Type>& columns, std::span<Parameters> rows, std::size_t room) const override
    {
        constexpr std::array<std::size_t, 4> lengths{4, 16, 64, 256};
        // The search leaves out the last length, so whatever exceeds 64 gets 256: room for 10
        // gives 16, and 100 gives 256. With so few lengths the texts repeat, and prepared() finds
        // them already compiled. More than 256 rows would not fit.
        const std::size_t length =
            *std::ranges::lower_bound(lengths.begin(), lengths.end() - 1, std::max(room, rows.size()));
        const std::string row = fmt::format("({})", fmt::join(std::vector(columns.size(), '?'), ", "));

        // Padding is told by its NULL in column1, so a real row must have a first value that is
        // not null.
        RowsQuery query{fmt::format("SELECT * FROM (VALUES {}) WHERE column1 IS NOT NULL",
            fmt::join(std::vector(length, row), ", "))};
        query.parameters.reserve(length * columns.size());
        // The values are moved out of the caller's rows, which can't be used again. Three rows of
        // two columns fill six of the eight places of length 4, and the last two become NULL.
        for (Parameters& values : rows)
            std::ranges::move(values, std::back_inserter(query.parameters));
        // A blank date is bound as NULL.
        query.parameters.resize(length * columns.size(), Date());
        return query;
    }

    // Must not exceed the longest length in rowsQuery.
    std::size_t rowsAtOnce() const override { return 256; }
};

std::string_view textOf(sqlite3_value* value)
{
    // The text is asked for before its size, since asking may convert the value and change how
    // many bytes it has. The view points into SQLite's memory and is good only until the value is
    // converted again or the statement moves on.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? std::string_view(text, sqlite3_value_bytes(value)) : "";
}

Value valueOf(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    // NULL comes through here too, as an empty text.
    default:
        return textOf(value);
    }
}

void answerText(sqlite3_context* call, const std::string& text)
{
    // SQLITE_TRANSIENT has SQLite copy the text before this returns, as callers pass temporaries.
    sqlite3_result_text64(call, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// SQLite's own UPPER stops at ASCII.
void upperFunction(sqlite3_context* call, int, sqlite3_value** arguments)
{
    // A function that sets no result answers NULL, so UPPER(NULL) stays NULL.
    if (sqlite3_value_type(arguments[0]) != SQLITE_NULL)
        answerText(call, upper(textOf(arguments[0])));
}

// AS_READ(value, type, width). Any column of SQLite takes any value, so only our own conversions can tell.
void asReadFunction(sqlite3_context* call, int, sqlite3_value** arguments)
{
    const Column column{.type = static_cast<Type>(sqlite3_value_int(arguments[1])),
        .width = static_cast<std::size_t>(sqlite3_value_int64(arguments[2]))};
    // The type and the width are all that storedForm reads of a column. A null date or moment sets
    // no result and so answers NULL, while an empty text is answered as an empty text.
    const Value value = storedForm(column, valueOf(arguments[0]));
    if (column.type == Type::integer)
        sqlite3_result_int64(call, value.integer());
    else if (column.type == Type::real)
        sqlite3_result_double(call, value.real());
    else if (!isNull(value))
        answerText(call, value.text());
}

// The total is copied in and out because SQLite's memory is not aligned for it. It starts as zeros.
void exactSumStep(sqlite3_context* call, int, sqlite3_value** arguments)
{
    // SQLite hands back the same block for every row of a group, making it at the first.
    void* memory = sqlite3_aggregate_context(call, sizeof(Amount));
    if (!memory)
        return sqlite3_result_error_nomem(call);
    Amount total;
    std::memcpy(&total, memory, sizeof total);
    // A NULL reads as 0.0.
    total += Amount(sqlite3_value_double(arguments[0]));
    std::memcpy(memory, &total, sizeof total);
}

void exactSumResult(sqlite3_context* call)
{
    Amount total;
    // Asking for zero bytes makes no block, so over no rows this is null and the total keeps its
    // starting value. The answer is then still a number, where SQL's SUM gives NULL.
    if (const void* memory = sqlite3_aggregate_context(call, 0))
        std::memcpy(&total, memory, sizeof total);
    sqlite3_result_double(call, total.toDouble());
}

// The parameters outlive the statement's run, so a text that is sound as it stands is not copied.
int bindParameter(sqlite3_stmt* statement, int position, const Value& value)
{
    // This must come first, or a blank date would be bound as a text and not as NULL.
    if (isNull(value))
        return sqlite3_bind_null(statement, position);
    if (value.type() == Type::integer)
        return sqlite3_bind_int64(statement, position, value.integer());
    if (value.type() == Type::real)
        return sqlite3_bind_double(statement, position, value.real());
    if (value.type() == Type::text && isWellFormed(value.heldText())) {
        const std::string& text = value.heldText();
        return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    // Dates, moments and texts that are not well formed end up in this local string, which is gone
    // on return, so SQLite has to copy it.
    const std::string text = wellFormed(value.text());
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// A window on the statement's current row, not a copy: what text() returns is gone at the next
// step or reset.
class SqliteRow final : public RowReader {
public:
    explicit SqliteRow(sqlite3_stmt* statement) : statement_(statement) {}

    std::string_view text(int column) const override { return textOf(cell(column)); }
    double real(int column) const override { return sqlite3_value_double(cell(column)); }
    int columnCount() const override { return sqlite3_column_count(statement_); }

    Value value(int column) const override
    {
        sqlite3_value* stored = cell(column);
        // SQLite knows a declared type only for a result that comes straight from a table's
        // column. An expression has none, and its value keeps the type SQLite answers with. So
        // 20250305 from a DATE column becomes a date, but from a sum it stays an integer.
        const char* declared = sqlite3_column_decltype(statement_, column);
        if (declared && sqlite3_value_type(stored) != SQLITE_NULL) {
            if (declared == dateTypeName)
                return valueOf(stored).date();
            if (declared == momentTypeName)
                return valueOf(stored).moment();
        }
        return valueOf(stored);
    }

private:
    sqlite3_value* cell(int column) const { return sqlite3_column_value(statement_, column); }

    sqlite3_stmt* statement_;
};

SqlError::Kind kindOf(int code)
{
    // These are extended codes and are compared whole, so other broken constraints, such as NOT
    // NULL, are not reported as duplicates.
    if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE)
        return SqlError::Kind::duplicateKey;
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xFF is 5, SQLITE_BUSY.
    return (code & 0xFF) == SQLITE_BUSY ? SqlError::Kind::busy : SqlError::Kind::other;
}

// One SQLite handle with its functions, its compiled statements and its way of waiting for locks.
// Statements with parameters go through prepared(), which compiles or finds them, and run(), which
// binds, steps and resets; check() turns SQLite's codes into SqlError.
class SqliteConnection final : public EngineConnection {
public:
    SqliteConnection(const std::string& path, IfMissing ifMissing)
    {
        const bool create = ifMissing == IfMissing::create;
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(path.c_str(), &opened,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE |
                (create ? SQLITE_OPEN_CREATE : 0),
            nullptr);
        // SQLite may give a handle even when opening fails. Owning it before the check lets the
        // message be read from it and has it closed when the constructor throws.
        db_.reset(opened);
        check(code, "");

        // SQLite keeps the address of this object, so it must stay where it is for as long as the
        // handle is open.
        sqlite3_busy_handler(opened, keepWaiting, this);
        addFunctions();
        // These settings belong to the connection and have to be made each time. The negative
        // cache size counts in KiB, so 16384 is 16 MiB.
        runScript("PRAGMA synchronous = FULL; PRAGMA case_sensitive_like = ON; PRAGMA cache_size = -16384");
        // The journal mode is written into the file, and some other program's database is not ours to change.
        if (hasTable(*this, versionTable) || create)
            runScript("PRAGMA journal_mode = WAL");
    }

    std::int64_t execute(std::string_view statement, const Parameters& parameters) override
    {
        // After an UPDATE of five rows, sqlite3_changes64 still says 5 when a CREATE INDEX has
        // run. The running total has not moved, which gives the 0.
        const auto changesBefore = sqlite3_total_changes64(db_.get());
        stream(statement, parameters, [](const RowReader&) {});
        // A statement of another kind leaves the count of the last one that changed rows.
        return sqlite3_total_changes64(db_.get()) == changesBefore ? 0 : sqlite3_changes64(db_.get());
    }

    void executeMany(std::string_view statement, const std::vector<Parameters>& batch) override
    {
        executeEach(
            statement, batch.size(), [&](std::size_t set) -> const Parameters& { return batch[set]; });
    }

    void executeEach(std::string_view statement, std::size_t count, const NextParameters& next) override
    {
        if (count == 0)
            return;
        // One transaction for the batch keeps a failure at any set from leaving the earlier ones
        // behind. The statement is compiled once and bound anew for each set.
        Transaction allOrNone(*this, "", statementWait);
        sqlite3_stmt* compiled = prepared(statement);
        for (std::size_t set = 0; set < count; ++set)
            run(compiled, next(set), [](const RowReader&) {});
        allOrNone.commit();
    }

    void stream(std::string_view statement, const Parameters& parameters,
        const std::function<void(const RowReader&)>& take) override
    {
        requireTransactionIntact();
        sqlite3_stmt* compiled = nullptr;
        try {
            compiled = prepared(statement);
        } catch (const SqlError& error) {
            // Compiling knows nothing of the parameters, so their values are added to its error
            // here. run() adds them to its own.
            throw error.withValues(parameters);
        }
        run(compiled, parameters, take);
    }

    const Dialect& dialect() const override { return dialect_; }
    std::string role() const override { return ""; }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void runScript(const std::string& statements) override
    {
        // sqlite3_exec runs several statements separated by semicolons, which prepared() refuses.
        check(sqlite3_exec(db_.get(), statements.c_str(), nullptr, nullptr, nullptr), statements);
    }

    // SQLite can roll a transaction back by itself after some errors, and its autocommit flag then
    // comes back on, so this asks the engine instead of remembering.
    bool engineInTransaction() const override { return !sqlite3_get_autocommit(db_.get()); }

    void beginOutermost(std::chrono::milliseconds wait) override
    {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        // The place in the queue lasts until this function returns, when the write lock has been
        // either won or refused.
        const PlaceInQueue place(sqlite3_filename_wal(sqlite3_db_filename(db_.get(), "main")));
        place.awaitFront(deadline);
        // The queue and the lock share one deadline: of a wait of 10 s, 3 s spent in the queue
        // leave 7 s for the lock. With nothing left, keepWaiting gives up at its first call.
        wait_ = deadline - std::chrono::steady_clock::now();
        // IMMEDIATE takes the write lock at once, so a wait for another writer happens here and
        // not halfway through the transaction.
        const int code = sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // Put back before the check, which may throw, so that later statements get their usual
        // wait.
        wait_ = statementWait;
        check(code, "BEGIN IMMEDIATE");
    }

    // The file has one writer at a time, whatever the company.
    void awaitTurn(std::string_view, std::chrono::milliseconds) override {}

    // SQLite's own handler sleeps ever longer, and so keeps missing the gaps that a busy writer leaves.
    static int keepWaiting(void* connection, int attempts)
    {
        auto& self = *static_cast<SqliteConnection*>(connection);
        const auto now = std::chrono::steady_clock::now();
        if (attempts == 0)
            self.waitingSince_ = now;
        // Returning false makes SQLite give up with SQLITE_BUSY, which kindOf reports as busy. An
        // attempt number of 0 marks a new wait, so the time is counted afresh for each.
        if (now - self.waitingSince_ >= self.wait_)
            return false;
        std::this_thread::sleep_for(1ms);
        return true;
    }

    void addFunctions()
    {
        // A plain function fills `function`, an aggregate fills `step` and `result`, and the
        // others stay null. SQLite keeps functions per connection, so each new one has to add
        // them.
        const auto add = [&](const char* name, int arguments, auto function, auto step, auto result) {
            constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
            check(sqlite3_create_function(db_.get(), name, arguments, flags, nullptr, function, step, result),
                name);
        };
        // The same name and number of arguments as SQLite's own UPPER, which this replaces.
        add("UPPER", 1, upperFunction, nullptr, nullptr);
        add("AS_READ", 3, asReadFunction, nullptr, nullptr);
        add("EXACT_SUM", 1, nullptr, exactSumStep, exactSumResult);
    }

    sqlite3_stmt* prepared(std::string_view statement)
    {
        if (const auto found = prepared_.find(statement); found != prepared_.end())
            return found->second.get();
        if (prepared_.size() >= preparedStatementLimit)
            prepared_.clear();

        const std::string text = wellFormed(statement);
        sqlite3_stmt* compiled = nullptr;
        const char* rest = nullptr;
        check(sqlite3_prepare_v2(db_.get(), text.c_str(), -1, &compiled, &rest), text);
        // Owned before the test below, so that a throw there still finalizes it.
        Statement owned(compiled, sqlite3_finalize);
        // SQLite compiles just the first statement and points `rest` at what follows, so in DELETE
        // FROM A; DELETE FROM B the second would be lost without a word. A text with nothing but
        // blanks or comments compiles to null.
        if (!compiled || std::string_view(rest).find_first_not_of(" \n") != std::string_view::npos)
            throw SqlError(SqlError::Kind::other, "", "expected exactly one statement", text);
        // Kept under the caller's text, not the mended one, so the same text finds it next time.
        return prepared_.emplace(statement, std::move(owned)).first->second.get();
    }

    void run(sqlite3_stmt* statement, const Parameters& parameters,
        const std::function<void(const RowReader&)>& take)
    {
        const std::string_view text = sqlite3_sql(statement);
        // SQLite would take a parameter left unbound as NULL and run all the same.
        if (sqlite3_bind_parameter_count(statement) != std::ssize(parameters))
            throw SqlError(SqlError::Kind::other, "", "wrong number of parameters", std::string(text));

        // A statement left half read would hold on to its snapshot of the file.
        const Statement resetAtEnd(statement, sqlite3_reset);
        // Positions start at 1. A reset keeps the old bindings, some of which point at texts of an
        // earlier run, so every position must be bound again before stepping.
        int position = 0;
        for (const Value& parameter : parameters)
            check(bindParameter(statement, ++position, parameter), text, parameters);
        const SqliteRow row(statement);
        // A row goes on and SQLITE_DONE ends the loop; any other code throws, and the statement is
        // reset on the way out.
        while (check(sqlite3_step(statement), text, parameters) == SQLITE_ROW)
            take(row);
    }

    // The statement's, not those of another that the reader of its rows may run.
    int check(int code, std::string_view statement, const Parameters& parameters) const
    {
        try {
            return check(code, statement);
        } catch (const SqlError& error) {
            throw error.withValues(parameters);
        }
    }

    int check(int code, std::string_view statement) const
    {
        // A row and the end of the rows are successes as well, and the code goes back to the
        // caller to tell them apart.
        if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
            throw SqlError(
                kindOf(code), std::to_string(code), sqlite3_errmsg(db_.get()), std::string(statement));
        return code;
    }

    SqliteDialect dialect_;
    // How long keepWaiting holds out; beginOutermost alone changes it, for the length of its
    // BEGIN.
    std::chrono::nanoseconds wait_ = statementWait;
    std::chrono::steady_clock::time_point waitingSince_;
    // Must stay above prepared_: members are destroyed from the last to the first, and
    // sqlite3_close refuses a handle that still has statements.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_{nullptr, sqlite3_close};
    // std::less<> lets a string_view be looked up without making a string of it.
    std::map<std::string, Statement, std::less<>> prepared_;
};

} // namespace

std::unique_ptr<Connection> connectToSqlite(const std::string& path, IfMissing ifMissing)
{
    // When the system can't tell whether the file exists, this is set and SQLite gets to try, so
    // the user sees the real reason.
    std::error_code unreadable;
    // To SQLite an empty name means a temporary database, whose books would vanish at the end.
    if (path.empty() ||
        (ifMissing == IfMissing::fail && !std::filesystem::exists(path, unreadable) && !unreadable))
        throw SqlError(SqlError::Kind::other, "", fmt::format("No existe la base de datos {}", path), "");
    try {
        return std::make_unique<SqliteConnection>(path, ifMissing);
    } catch (const SqlError& error) {
        // SQLite reads a file only when first asked something of it, so this code comes from the
        // constructor's first statements and not from opening.
        const std::string text = error.code() == std::to_string(SQLITE_NOTADB)
            ? fmt::format("El archivo {} no es una base de datos", path)
            : fmt::format("No se puede abrir la base de datos {}: {}", path, error.what());
        throw SqlError(error.kind(), error.code(), text, "");
    }
}

} // namespace vorn
