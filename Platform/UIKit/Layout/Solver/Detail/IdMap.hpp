#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

namespace UIKit::Layout::detail {

// A map from handle ids (the addresses of shared data, never 0) to values. The entries lie side by
// side in one array, walked as a vector is, and an open-addressed table of their positions finds
// them: an entry costs no allocation of its own, as a node map's does, and a lookup no division.
// Inserting may move every entry; erasing moves the last entry into the erased one's place. Either
// invalidates iterators and references, and the order of a walk is no order at all.
template <typename Value>
class IdMap {
public:
    using Entry = std::pair<std::uintptr_t, Value>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }

    iterator find(std::uintptr_t id) {
        const std::size_t slot = slotOf(id);
        return slot == noSlot ? end() : begin() + positions_[slot];
    }
    const_iterator find(std::uintptr_t id) const {
        const std::size_t slot = slotOf(id);
        return slot == noSlot ? end() : begin() + positions_[slot];
    }
    bool contains(std::uintptr_t id) const { return slotOf(id) != noSlot; }

    // Makes the value from `arguments` only when `id` is new.
    template <typename... Arguments>
    std::pair<iterator, bool> try_emplace(std::uintptr_t id, Arguments&&... arguments) {
        if (const std::size_t slot = slotOf(id); slot != noSlot) return {begin() + positions_[slot], false};
        if ((entries_.size() + 1) * 4 > positions_.size() * 3) grow();
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(id),
                              std::forward_as_tuple(std::forward<Arguments>(arguments)...));
        positions_[freeSlotFor(id)] = static_cast<std::uint32_t>(entries_.size() - 1);
        return {end() - 1, true};
    }
    template <typename Made>
    std::pair<iterator, bool> emplace(std::uintptr_t id, Made&& value) {
        return try_emplace(id, std::forward<Made>(value));
    }

    void erase(iterator it) {
        const std::uint32_t position = static_cast<std::uint32_t>(it - begin());
        clearSlot(slotOf(it->first));
        if (position + 1 != entries_.size()) {
            *it = std::move(entries_.back());
            positions_[slotOf(it->first)] = position;
        }
        entries_.pop_back();
    }

private:
    static constexpr std::size_t noSlot = std::numeric_limits<std::size_t>::max();
    static constexpr std::uint32_t empty = std::numeric_limits<std::uint32_t>::max();

    std::size_t mask() const { return positions_.size() - 1; }
    // Fibonacci hashing: the product's high bits spread addresses that differ only in low bits.
    std::size_t home(std::uintptr_t id) const {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    std::size_t slotOf(std::uintptr_t id) const {
        if (entries_.empty()) return noSlot;
        for (std::size_t slot = home(id); positions_[slot] != empty; slot = (slot + 1) & mask()) {
            if (entries_[positions_[slot]].first == id) return slot;
        }
        return noSlot;
    }
    std::size_t freeSlotFor(std::uintptr_t id) const {
        std::size_t slot = home(id);
        while (positions_[slot] != empty) slot = (slot + 1) & mask();
        return slot;
    }
    // Later slots of the run that probed past the hole move back into it, so no search stops early.
    void clearSlot(std::size_t hole) {
        positions_[hole] = empty;
        for (std::size_t next = (hole + 1) & mask(); positions_[next] != empty; next = (next + 1) & mask()) {
            const std::size_t wanted = home(entries_[positions_[next]].first);
            if (((next - wanted) & mask()) < ((next - hole) & mask())) continue;
            positions_[hole] = positions_[next];
            positions_[next] = empty;
            hole = next;
        }
    }
    void grow() {
        positions_.assign(positions_.empty() ? 16 : 2 * positions_.size(), empty);
        shift_ = 64;
        for (std::size_t size = positions_.size(); size > 1; size /= 2) --shift_;
        for (std::size_t position = 0; position < entries_.size(); ++position) {
            positions_[freeSlotFor(entries_[position].first)] = static_cast<std::uint32_t>(position);
        }
    }

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> positions_; // per slot: the entry's position, or `empty`
    int shift_ = 64;
};

} // namespace UIKit::Layout::detail
