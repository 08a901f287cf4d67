/*
 * Splits CSV input into records and fields. read() looks for the next line that is not empty, then
 * takes one field after another off the front of rest_, a view of text_. A quoted field may fetch
 * further lines through nextLine(), so one record can span several.
 */
#include "dictionary/csv_reader.h"

#include "platform/runtime/text.h"

#include <algorithm>
#include <istream>

namespace vorn {
namespace {

bool skip(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

bool CsvReader::read(std::vector<std::string>& fields)
{
    do {
        if (!nextLine())
            return false;
    } while (atLineEnd());
    // Noted before the fields are read, as a quoted value may move linesRead_ on.
    recordLine_ = linesRead_;

    fields.clear();
    do {
        fields.push_back(skip(rest_, "\"") ? quotedField() : plainField());
    } while (skip(rest_, ","));
    // A plain field runs to the comma or the line's end, so only a quoted one can leave text
    // behind, as in "a"b.
    if (!atLineEnd())
        throw BadRecord("hay texto después de las comillas que cierran un valor");
    if (!std::ranges::all_of(fields, isValidUtf8))
        throw BadRecord("el texto no está en UTF-8");
    return true;
}

bool CsvReader::nextLine()
{
    if (!std::getline(input_, text_)) {
        if (!input_.eof())
            throw BadRecord("no se puede leer el archivo");
        return false;
    }
    // getline has replaced text_, so the old view must not be used any more.
    rest_ = text_;
    if (++linesRead_ == 1)
        skip(rest_, "\xEF\xBB\xBF");
    return true;
}

bool CsvReader::atLineEnd() const
{
    return rest_.empty() || rest_ == "\r";
}

std::string CsvReader::plainField()
{
    std::string_view field = rest_.substr(0, rest_.find(','));
    rest_.remove_prefix(field.size());
    if (rest_.empty() && field.ends_with('\r'))
        field.remove_suffix(1);
    return std::string(field);
}

std::string CsvReader::quotedField()
{
    std::string field;
    for (;;) {
        const std::size_t quote = rest_.find('"');
        field += rest_.substr(0, quote);
        if (quote == std::string_view::npos) {
            if (!nextLine())
                throw BadRecord("faltan las comillas que cierran un valor");
            // getline dropped the line break, which belongs to the value.
            field += '\n';
            continue;
        }
        rest_.remove_prefix(quote + 1);
        if (!skip(rest_, "\""))
            return field;
        // A doubled quote stands for one: "a""b" gives a"b.
        field += '"';
    }
}

} // namespace vorn
