// Debits and credits added up by account and dimensions.
#pragma once

#include "platform/runtime/amount.h"
#include "platform/runtime/text.h"
#include "suite/key_table.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class RowReader;

// An account and the values of the eleven dimensions, packed into one text so that it hashes quickly.
class BalanceKey {
public:
    // The account, then the dimensions in the order of `dimensions`.
    using Parts = std::array<std::string_view, 12>;

    explicit BalanceKey(const Parts& parts);
    // From a row that begins with `columns()`.
    explicit BalanceKey(const RowReader& row);

    // Those of the parts, which have the same names in MCH and in SAC.
    static const std::vector<std::string_view>& columns();
    // The same for a SELECT: "MCH.CUENTA, MCH.UBICACION, ...".
    static std::string columnList(std::string_view table);
    // The position of what a row has after them.
    static constexpr int nextColumn = std::tuple_size_v<Parts>;

    Parts parts() const;
    std::string_view account() const;

    std::size_t hash() const { return hash_; }
    bool operator==(const BalanceKey& other) const
    {
        return hash_ == other.hash_ && packed_ == other.packed_;
    }
    auto operator<=>(const BalanceKey& other) const { return packed_ <=> other.packed_; }

private:
    std::string packed_;
    std::size_t hash_;
};

struct Movement {
    Amount debits;
    Amount credits;

    // Whatever is not "DB", trailing blanks aside, is a credit.
    void add(std::string_view side, Amount amount) { (clip(side) == "DB" ? debits : credits) += amount; }
    Movement& operator+=(const Movement& other);
    Amount net() const { return debits - credits; }
    bool operator==(const Movement&) const = default;
};

using Movements = KeyTable<BalanceKey, Movement>;

} // namespace vorn
