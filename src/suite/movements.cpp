/*
 * Packs an account and its dimensions into one text and takes it apart again, so that hashing and
 * comparing a key handle a single string. A separator that no part can contain follows each of
 * them, which makes the packing reversible. Keys read from a row need its first columns in the
 * order of `columns`.
 */
#include "suite/movements.h"

#include "dictionary/dimensions.h"
#include "platform/runtime/text.h"
#include "platform/sql/connection.h"

namespace vorn {
namespace {

static_assert(BalanceKey::nextColumn == 1 + dimensions.size());

// No UTF-8 text holds this byte.
constexpr char separator = '\xFF';

BalanceKey::Parts leadingColumns(const RowReader& row)
{
    BalanceKey::Parts parts;
    for (int column = 0; column < BalanceKey::nextColumn; ++column)
        parts[column] = row.text(column);
    return parts;
}

// Trailing blanks are cut, so that "1105 " and "1105" give one key. The text starts out full of
// separators, and the copy steps over one after each part: "1105" with eleven empty dimensions
// takes 16 bytes.
std::string packed(BalanceKey::Parts parts)
{
    std::size_t size = parts.size();
    for (std::string_view& part : parts) {
        if (part.ends_with(' '))
            part = clip(part);
        size += part.size();
    }

    std::string text(size, separator);
    char* next = text.data();
    for (std::string_view part : parts)
        next = std::copy(part.begin(), part.end(), next) + 1;
    return text;
}

} // namespace

BalanceKey::BalanceKey(const Parts& parts) : packed_(packed(parts)), hash_(std::hash<std::string>()(packed_))
{
}

BalanceKey::BalanceKey(const RowReader& row) : BalanceKey(leadingColumns(row)) {}

const std::vector<std::string_view>& BalanceKey::columns()
{
    static const std::vector<std::string_view> names = [] {
        const SACRecord SAC;
        std::vector<std::string_view> names{SAC.CUENTA.column().name};
        for (const Dimension& dimension : dimensions)
            names.push_back((SAC.*dimension.balance).column().name);
        return names;
    }();
    return names;
}

std::string BalanceKey::columnList(std::string_view table)
{
    return fmt::format("{}.{}", table, fmt::join(columns(), fmt::format(", {}.", table)));
}

// The views point into this key and last no longer than it does.
BalanceKey::Parts BalanceKey::parts() const
{
    Parts parts;
    std::string_view rest = packed_;
    for (std::string_view& part : parts) {
        part = rest.substr(0, rest.find(separator));
        rest.remove_prefix(part.size() + 1);
    }
    return parts;
}

std::string_view BalanceKey::account() const
{
    return std::string_view(packed_).substr(0, packed_.find(separator));
}

Movement& Movement::operator+=(const Movement& other)
{
    debits += other.debits;
    credits += other.credits;
    return *this;
}

} // namespace vorn
