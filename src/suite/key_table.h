// A hash table for many small entries, which lie side by side in the order in which they were added.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace vorn {

// A rebuild looks up millions of keys, and spent much of its time following std::unordered_map's pointers.
// As with a vector, adding an entry may move the others.
template <class Key, class Mapped>
class KeyTable {
public:
    using value_type = std::pair<Key, Mapped>;

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(const Key& key) const { return slots_[slotOf(key)] != vacant; }
    // Null for a key that has no entry.
    const Mapped* find(const Key& key) const
    {
        const std::uint32_t slot = slots_[slotOf(key)];
        return slot == vacant ? nullptr : &entries_[slot].second;
    }

    Mapped& operator[](const Key& key)
    {
        std::uint32_t& slot = slots_[slotOf(key)];
        if (slot != vacant)
            return entries_[slot].second;

        slot = entries_.size();
        entries_.emplace_back(key, Mapped());
        if (entries_.size() * 2 > slots_.size())
            reindex(slots_.size() * 2);
        return entries_.back().second;
    }

    void reserve(std::size_t entries)
    {
        entries_.reserve(entries);
        reindex(std::max(slots_.size(), std::bit_ceil(entries * 2)));
    }

    void eraseIf(const auto& unwanted)
    {
        std::erase_if(entries_, unwanted);
        reindex(slots_.size());
    }

    void clear() { *this = {}; }

private:
    static constexpr std::uint32_t vacant = UINT32_MAX;

    // The key's own, or the vacant one that it would take.
    std::size_t slotOf(const Key& key) const
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t slot = key.hash() & mask;
        while (slots_[slot] != vacant && entries_[slots_[slot]].first != key)
            slot = (slot + 1) & mask;
        return slot;
    }

    void reindex(std::size_t slots)
    {
        slots_.assign(slots, vacant);
        for (std::uint32_t entry = 0; entry < entries_.size(); ++entry)
            slots_[slotOf(entries_[entry].first)] = entry;
    }

    std::vector<value_type> entries_;
    // Positions in `entries_`. A power of two of them, at least half of them vacant.
    std::vector<std::uint32_t> slots_ = std::vector(16, vacant);
};

} // namespace vorn
