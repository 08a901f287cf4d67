/*
 * Rewrites a statement from left to right in a single pass, and packs rows into arrays for a query
 * to unnest. The translator eats its text from the front: term() looks at the next character and
 * hands over to the method for that construct, and groups call term() again for what they hold.
 * What a method takes it returns, respelled or as it stood, so joining the pieces gives the whole
 * statement. The text left and the count of parameters are shared state, so one translator serves
 * one statement.
 */
#include "platform/sql/postgresql_syntax.h"

#include "platform/runtime/text.h"
#include "platform/sql/table_sql.h"

#include <fmt/format.h>

#include <algorithm>

namespace vorn {
namespace {

// Adds whole ten-thousandths, as Amount does. The product is quick but blurs a large amount; the text of a
// double is slow but is exactly the decimal that was meant.
constexpr std::string_view exactSum =
    "CAST(COALESCE(SUM(CASE WHEN ABS({0}) < 1e10 THEN CAST(CAST({0} * 10000.0 AS BIGINT) AS NUMERIC) "
    "ELSE ROUND(CAST(CAST({0} AS TEXT) AS NUMERIC) * 10000) END), 0) * 0.0001 AS DOUBLE PRECISION)";

bool isPartOfName(char character)
{
    // The dot belongs to a name, so a column with its table before it, or a number such as 10.5,
    // is taken whole.
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_' || character == '.';
}

class Translator {
public:
    Translator(std::string_view statement, std::string_view caseCollation)
        : rest_(statement), caseCollation_(caseCollation)
    {
    }

    std::string statement()
    {
        std::string text;
        // The loop ends because term() takes at least one character whenever some are left.
        while (!rest_.empty())
            text += term();
        return text;
    }

private:
    // A literal, a parameter, a name, a call, a group in parentheses, a comment, or else one character.
    std::string term()
    {
        if (rest_.empty())
            return "";
        if (rest_.front() == '\'' || rest_.front() == '"')
            return quoted();
        if (rest_.starts_with("--"))
            return takeThrough("\n");
        if (rest_.starts_with("/*"))
            return takeThrough("*/");
        if (rest_.front() == '(')
            return group();
        if (isPartOfName(rest_.front()))
            return nameOrCall();
        const std::string character = take(1);
        // Marks are numbered in the order they are read: A = ? AND B = ? becomes A = $1 AND B =
        // $2. A ? inside a literal or a comment never gets here.
        return character == "?" ? fmt::format("${}", ++parameters_) : character;
    }

    std::string quoted()
    {
        const std::string quote(1, rest_.front());
        std::string text;
        // A doubled quote needs no case of its own: 'it''s' is read as 'it' and then 's', which
        // join into the same text.
        while (rest_.starts_with(quote))
            text += takeThrough(quote);
        return text;
    }

    std::string group()
    {
        std::string text = take(1);
        // Going through term() keeps a parenthesis inside a literal or a nested group from closing
        // this one. If the text ends first, the last take(1) adds nothing.
        while (!rest_.empty() && rest_.front() != ')')
            text += term();
        return text + take(1);
    }

    std::string nameOrCall()
    {
        const std::string name = take(nextName().size());
        if (equalsIgnoringCase(name, "LIKE"))
            return name + pattern();
        if (!nextIs("("))
            return name;
        // The blanks must be taken before group(), which expects the parenthesis at the front.
        const std::string gap = blanks();
        if (equalsIgnoringCase(name, "UPPER"))
            return fmt::format(R"((UPPER({} COLLATE "{}") COLLATE "C"))", group(), caseCollation_);
        // The argument is translated once and its text put in three places, so a ? in it gets one
        // number, repeated, and those after it keep their count.
        if (name == "EXACT_SUM")
            return fmt::format(exactSum, group());
        return name + gap + group();
    }

    // What follows LIKE: terms joined by ||.
    std::string pattern()
    {
        std::string text = blanks();
        text += term();
        text += blanks();
        if (rest_.starts_with("||")) {
            text += take(2);
            // Only the last piece adds the ESCAPE, after the whole pattern: LIKE ? || '%' becomes
            // LIKE $1 || '%' ESCAPE ''. A statement with an ESCAPE of its own keeps it.
            return text + pattern();
        }
        return equalsIgnoringCase(nextName(), "ESCAPE") ? text : text + " ESCAPE '' ";
    }

    std::string_view nextName() const
    {
        return {rest_.begin(), std::ranges::find_if_not(rest_, isPartOfName)};
    }

    std::size_t blanksAhead() const { return std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size()); }
    bool nextIs(std::string_view text) const { return rest_.substr(blanksAhead()).starts_with(text); }
    std::string blanks() { return take(blanksAhead()); }

    std::string takeThrough(std::string_view end)
    {
        // Searching from 1 keeps an opening quote from being found as its own end. With no end in
        // sight, take(npos) takes all that is left.
        const std::size_t found = rest_.find(end, 1);
        return take(found == rest_.npos ? found : found + end.size());
    }

    std::string take(std::size_t count)
    {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return std::string(taken);
    }

    std::string_view rest_;
    std::string_view caseCollation_;
    int parameters_ = 0;
};

} // namespace

std::string toPostgresql(std::string_view statement, std::string_view caseCollation)
{
    // The translator holds only a view, so this string must have a name and outlive it.
    const std::string sound = wellFormed(statement);
    return Translator(sound, caseCollation).statement();
}

RowsQuery rowsAsArrays(
    const Dialect& dialect, const std::vector<Type>& columns, std::span<const std::vector<Value>> rows)
{
    std::vector<std::string> arrays(columns.size());
    for (const std::vector<Value>& row : rows) {
        for (std::size_t column = 0; column < columns.size(); ++column) {
            std::string& array = arrays[column];
            // An array still empty gets its opening brace here; later values get a comma. The
            // closing brace waits until all rows are in, and with no rows at all the parameter is
            // "{}".
            array += array.empty() ? '{' : ',';
            const Value& value = row.at(column);
            // NULL without quotes is a null to PostgreSQL; with quotes it would be the four-letter
            // text.
            if (isNull(value)) {
                array += "NULL";
                continue;
            }
            array += '"';
            for (const char character : wellFormed(value.text())) {
                // Inside the quotes these two characters would end or alter the element, so a"b
                // goes in as "a\"b".
                if (character == '"' || character == '\\')
                    array += '\\';
                array += character;
            }
            array += '"';
        }
    }

    RowsQuery query;
    std::vector<std::string> unnested;
    std::vector<std::string> names;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        query.parameters.emplace_back(arrays[column].empty() ? "{}" : arrays[column] + '}');
        const Type type = columns[column];
        unnested.push_back(
            fmt::format("CAST(? AS {}[])", type == Type::text ? "TEXT" : dialect.typeName(type)));
        // These are the names SQLite gives the columns of VALUES, so a query around either
        // dialect's rows can use column1 and so on.
        names.push_back(fmt::format("column{}", column + 1));
    }
    query.text = fmt::format(
        "SELECT * FROM UNNEST({}) AS answered ({})", fmt::join(unnested, ", "), fmt::join(names, ", "));
    return query;
}

} // namespace vorn
