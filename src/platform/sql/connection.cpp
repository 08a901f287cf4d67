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

void Connection::executeOverRows(std::string_view statement, const std::vector<Type>& columns,
    std::vector<Parameters> rows, const Parameters& before, const Parameters& after)
{
    const std::size_t most = std::min(dialect().rowsAtOnce(), rows.size());
    std::string text;
    std::vector<Parameters> batch;
    for (std::size_t first = 0; first < rows.size(); first += most) {
        const std::size_t count = std::min(most, rows.size() - first);
        // Each with room for as many rows as the first, so that they all have one text.
        const std::span chunk = std::span(rows).subspan(first, count);
        RowsQuery answer = dialect().rowsQuery(columns, chunk, most);
        for (Parameters& row : chunk)
            Parameters().swap(row);
        if (text.empty())
            text = fmt::format(fmt::runtime(statement), answer.text);
        Parameters& parameters = batch.emplace_back(before);
        parameters.reserve(before.size() + answer.parameters.size() + after.size());
        std::ranges::move(answer.parameters, std::back_inserter(parameters));
        parameters.insert(parameters.end(), after.begin(), after.end());
    }
    if (batch.size() == 1)
        execute(text, batch.front());
    else
        executeMany(text, batch);
}

std::vector<Row> Connection::query(std::string_view statement, const Parameters& parameters)
{
    std::vector<Row> rows;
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
    const std::vector<Row> rows = query(statement, parameters);
    return rows.empty() ? Value() : rows.front().front();
}

std::string Connection::exactSum(std::string_view expression) const
{
    return fmt::format("EXACT_SUM({})", expression);
}

std::unique_ptr<Connection> connect(const std::string& location, IfMissing ifMissing)
{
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
    db_.commit();
    open_ = false;
}

} // namespace vorn
