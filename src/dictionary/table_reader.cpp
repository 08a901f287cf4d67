/*
 * Turns the records of a CSV file into rows of a table, checking each value against its column.
 * The first record names the columns, in any order, and positions_ keeps where each one lies in
 * the table. read then uses it to place the values of one record per call, and whatever does not
 * fit ends in a BadRecord that quotes the text.
 */
#include "dictionary/table_reader.h"

#include "platform/runtime/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vorn {
namespace {

// Short, and on one line.
std::string shown(std::string_view text)
{
    std::string start(left(text, 40));
    // Bytes are compared as unsigned, or those of accented letters in UTF-8 could count as
    // negative and be blanked.
    std::ranges::replace_if(
        start, [](unsigned char byte) { return byte < ' '; }, ' ');
    return fmt::format("\"{}{}\"", start, start.size() < text.size() ? "..." : "");
}

[[noreturn]] void refuse(const Column& column, std::string_view text, std::string_view fault)
{
    throw BadRecord(fmt::format("{}: {} {}", column.name, shown(text), fault));
}

Value textOf(const Column& column, std::string_view text)
{
    if (text.find('\0') != text.npos)
        refuse(column, text, "contiene un carácter nulo");
    // The width is in characters, not bytes: 20 accented letters fit a column of 20.
    if (characterCount(text) > column.width)
        refuse(column, text, fmt::format("tiene más de {} caracteres", column.width));
    return text;
}

template <class Number>
Value numberOf(const Column& column, std::string_view text, std::string_view fault)
{
    // Beyond this, floating point no longer tells one whole unit from the next.
    constexpr double limit = 9e15;
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so "12x" is caught by its end.
    // "3000000000" is out of range for an integer column. For a real one "nan" would be read,
    // hence the last test, while "inf" falls to the limit below.
    if (error != std::errc() || end != text.data() + text.size() || std::isnan(number))
        refuse(column, text, fault);
    if (std::fabs(number) > limit)
        refuse(column, text, "es demasiado grande");
    return number;
}

Value dateOf(const Column& column, std::string_view text, std::string_view fault)
{
    const Value date = column.type == Type::date ? Value(Date::parse(text)) : Value(Moment::parse(text));
    // The text is known not to be blank, so a blank result means that it could not be read.
    if (date.blank())
        refuse(column, text, fault);
    return date;
}

// `text` is not blank.
Value valueOf(const Column& column, std::string_view text)
{
    switch (column.type) {
    case Type::integer:
        return numberOf<std::int32_t>(column, trim(text), "no es un número entero admisible");
    case Type::real:
        return numberOf<double>(column, trim(text), "no es un número (como -1234.56)");
    case Type::date:
        return dateOf(column, trim(text), "no es una fecha (aaaa-mm-dd)");
    case Type::moment:
        return dateOf(column, trim(text), "no es una fecha y hora (aaaa-mm-dd hh:mm:ss)");
    case Type::text:
        break;
    }
    // Only trailing blanks go: leading ones are part of a text, though not of a number or a date.
    return textOf(column, clip(text));
}

} // namespace

bool TableReader::read(Row& row)
{
    // Empty positions mean that the header is still to be read, so the first call takes two
    // records.
    if (positions_.empty())
        readHeader();
    if (!csv_.read(fields_))
        return false;
    if (fields_.size() != positions_.size())
        throw BadRecord(fmt::format("hay {} valores para {} columnas", fields_.size(), positions_.size()));

    // From here on the row is overwritten, so after a BadRecord from a value it may be half
    // filled.
    row = blankRow(table_);
    // With a header of CODIGO, INDICE for DTS the positions are 1 and 0, and DESCRIPCION stays
    // blank. A blank value is skipped and leaves the typed blank in place.
    for (std::size_t field = 0; field < fields_.size(); ++field)
        if (!clip(fields_[field]).empty())
            row[positions_[field]] = valueOf(*table_.columns[positions_[field]], fields_[field]);
    return true;
}

void TableReader::readHeader()
{
    if (!csv_.read(fields_))
        throw BadRecord("faltan los nombres de las columnas");
    for (const std::string& name : fields_) {
        const std::size_t position = table_.position(trim(name));
        // The number of columns is the answer for a name that is not found.
        if (position == table_.columns.size())
            throw BadRecord(fmt::format("la tabla {} no tiene la columna {}", table_.name, shown(name)));
        if (std::ranges::count(positions_, position) > 0)
            throw BadRecord(fmt::format("la columna {} está repetida", shown(name)));
        positions_.push_back(position);
    }
}

Row blankRow(const Layout& table)
{
    Row row(table.columns.size());
    // Columns that are not text get a blank of their own type, so that a value the file leaves out
    // still has the type of its column.
    for (std::size_t position = 0; position < row.size(); ++position)
        if (const Type type = table.columns[position]->type; type != Type::text)
            row[position] = Value().as(type);
    return row;
}

} // namespace vorn
