/*
 * Holds what both engines share: running statements over many rows, collecting results, writing
 * literals and closing transactions. The overloads of `executeOverRows` turn rows into sets of
 * parameters with the dialect's help and pass them to `execute` or `executeEach`, while `query`
 * and `scalar` are built on `stream`. Conditions and logged statements get their values from
 * `sqlLiteral`, which is where quoting is done. `connect` picks the engine by the form of the
 * location.
 */
#include "platform/sql/connection.h"

#include "platform/runtime/text.h"
#include "platform/sql/dialect.h"
#include "platform/sql/engine_connection.h"

#include <fmt/core.h>

#include <algorithm>

namespace vorn {
namespace {

std::string sqlLike(std::string_view expression, std::string_view before, std::string_view text)
{
    // The characters special to LIKE get a backslash, so `sqlContains` with "5%" gives the pattern
    // %5\%%. As the pattern ends in %, the clipping in `sqlLiteral` leaves blanks at the end of
    // the text alone.
    std::string pattern(before);
    for (const char character : text) {
        if (character == '%' || character == '_' || character == '\\')
            pattern += '\\';
        pattern += character;
    }
    return fmt::format("{} LIKE {} ESCAPE '\\'", expression, sqlLiteral(pattern + '%'));
}

} // namespace

SqlError::SqlError(Kind kind, std::string code, const std::string& text, std::string statement)
    : std::runtime_error(text), kind_(kind), code_(std::move(code)), statement_(std::move(statement))
{
}

bool SqlError::keptNothing() const
{
    // The code for an unknown outcome is left out, since there the change may have been kept.
    return kind_ == Kind::connectionLost && (code_ == cannotConnectCode || code_ == connectionGoneCode);
}

SqlError SqlError::withValues(Parameters values) const
{
    SqlError error = *this;
    error.values_ = std::move(values);
    return error;
}

// A ? inside a quoted text or name is no parameter.
std::string SqlError::statementWithValues() const
{
    if (values_.empty())
        return statement_;
    std::string shown;
    std::size_t next = 0;
    char quote = 0;
    for (const char character : statement_) {
        // A doubled quote inside a literal closes it and opens it again at once, so the state is
        // right after both. With the value 7, "a = '?' AND b = ?" becomes "a = '?' AND b = 7".
        if (quote)
            quote = character == quote ? 0 : quote;
        else if (character == '\'' || character == '"')
            quote = character;
        if (character == '?' && !quote && next < values_.size())
            shown += sqlLiteral(values_[next++]);
        else
            shown += character;
    }
    return shown;
}

void Connection::executeEach(std::string_view statement, std::size_t count, const NextParameters& next)
{
    // The sets are copied because `next` may answer the same object each time, filled anew, as
    // `lay` below does.
    std::vector<Parameters> batch;
    batch.reserve(count);
    for (std::size_t set = 0; set < count; ++set)
        batch.push_back(next(set));
    executeMany(statement, batch);
}

void Connection::executeOverRows(std::string_view statement, const std::vector<Type>& columns,
    std::vector<Parameters> rows, const Parameters& before, const Parameters& after)
{
    // Moving a row out is possible because each is asked for once.
    executeOverRows(
        statement, columns, rows.size(), [&](std::size_t row) { return std::move(rows[row]); }, before,
        after);
}

// The statement is a format string, so a brace that belongs to the SQL itself must be doubled.
void Connection::executeOverRows(std::string_view statement, const std::vector<Type>& columns,
    std::size_t count, const NextRow& row, const Parameters& before, const Parameters& after)
{
    // With no rows, `most` would be 0 and the division below would be by zero.
    if (count == 0)
        return;
    const std::size_t most = std::min(dialect().rowsAtOnce(), count);
    // Every statement has room for as many rows as the first, so that they all have one text.
    const std::string text =
        fmt::format(fmt::runtime(statement), dialect().rowsQuery(columns, {}, most).text);

    std::vector<Parameters> some;
    some.reserve(most);
    std::size_t made = 0;
    Parameters parameters;
    // Builds the parameters of one statement. `made` carries on from call to call, so the numbers
    // must come in order from 0: 250 rows at 100 a time are made as 0 to 99, 100 to 199 and 200 to
    // 249. The reference answered is overwritten by the next call.
    const auto lay = [&](std::size_t number) -> const Parameters& {
        for (const std::size_t end = std::min(count, (number + 1) * most); made < end; ++made)
            some.push_back(row(made));
        // The last statement may have fewer rows, but passing `most` keeps the shape that `text`
        // was made for.
        RowsQuery answer = dialect().rowsQuery(columns, some, most);
        some.clear();
        // The order must be that of the question marks: before the rows, the rows, after them.
        parameters = before;
        parameters.reserve(before.size() + answer.parameters.size() + after.size());
        std::ranges::move(answer.parameters, std::back_inserter(parameters));
        parameters.insert(parameters.end(), after.begin(), after.end());
        return parameters;
    };
    // Rounds up: 250 rows at 100 a time give 349 / 100 = 3 statements.
    const std::size_t statements = (count + most - 1) / most;
    if (statements == 1)
        execute(text, lay(0));
    else
        executeEach(text, statements, lay);
}

std::vector<Row> Connection::query(std::string_view statement, const Parameters& parameters)
{
    std::vector<Row> rows;
    // The values are copied out here, since what the reader answers ends with its row.
    stream(statement, parameters, [&](const RowReader& reader) {
        const int columns = reader.columnCount();
        Row& row = rows.emplace_back();
        row.reserve(columns);
        for (int column = 0; column < columns; ++column)
            row.push_back(reader.value(column));
    });
    return rows;
}

Value Connection::scalar(std::string_view statement, const Parameters& parameters)
{
    // The whole result is read for one value, so a statement matching many rows costs as much as
    // in `query`.
    const std::vector<Row> rows = query(statement, parameters);
    return rows.empty() ? Value() : rows.front().front();
}

std::string Connection::exactSum(std::string_view expression) const
{
    return fmt::format("EXACT_SUM({})", expression);
}

std::unique_ptr<Connection> connect(const std::string& location, IfMissing ifMissing)
{
    // For a server address `ifMissing` has no effect.
    return isServerAddress(location) ? connectToPostgresql(location) : connectToSqlite(location, ifMissing);
}

bool isServerAddress(std::string_view location)
{
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::string describeLocation(const std::string& location)
{
    return isServerAddress(location) ? describePostgresqlAddress(location) : location;
}

std::string sqlLiteral(const Value& value)
{
    switch (value.type()) {
    case Type::text:
        // Doubling the quotes keeps them inside the literal: O'Brien becomes 'O''Brien'.
        return fmt::format("'{}'", replaceAll(wellFormed(clip(value.heldText())), "'", "''"));
    case Type::integer:
    case Type::real:
        // After a minus sign, a second one would start a comment.
        return value.real() < 0 ? fmt::format("({})", value.text()) : value.text();
    default:
        return value.blank() ? "NULL" : fmt::format("'{}'", value.text());
    }
}

std::string sqlBeginsWith(std::string_view expression, std::string_view text)
{
    return sqlLike(expression, "", text);
}

std::string sqlContains(std::string_view expression, std::string_view text)
{
    return sqlLike(expression, "%", text);
}

Transaction::Transaction(Connection& db, std::string_view company, std::chrono::milliseconds wait) : db_(db)
{
    // If this throws, the destructor does not run, so a transaction that did not begin is not
    // rolled back.
    db_.begin(company, wait);
}

Transaction::~Transaction()
{
    if (open_)
        db_.rollback();
}

void Transaction::commit()
{
    if (!open_)
        throw std::logic_error("a transaction is committed only once");
    // `open_` is cleared after the commit, so that one that throws is still rolled back by the
    // destructor.
    db_.commit();
    open_ = false;
}

} // namespace vorn
