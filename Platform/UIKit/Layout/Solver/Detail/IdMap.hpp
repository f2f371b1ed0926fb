#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace UIKit::Layout::detail {

// A map from handle ids (the addresses of shared data, never 0) to values, kept in one array with
// linear probing: an entry costs no allocation of its own, as a node map's does, and a lookup no
// division. Inserting may move every entry and erasing moves later ones back, so either invalidates
// iterators and references to other entries.
template <typename Value>
class IdMap {
public:
    using Entry = std::pair<const std::uintptr_t, Value>;

    template <bool isConst>
    class Iterator {
    public:
        using Slots = std::conditional_t<isConst, const std::vector<std::optional<Entry>>, std::vector<std::optional<Entry>>>;
        using Reference = std::conditional_t<isConst, const Entry&, Entry&>;
        using Pointer = std::conditional_t<isConst, const Entry*, Entry*>;

        Iterator(Slots* slots, std::size_t index) : slots_(slots), index_(index) { skipEmpty(); }
        Reference operator*() const { return *(*slots_)[index_]; }
        Pointer operator->() const { return &*(*slots_)[index_]; }
        Iterator& operator++() {
            ++index_;
            skipEmpty();
            return *this;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }
        std::size_t index() const { return index_; }

    private:
        void skipEmpty() {
            while (index_ < slots_->size() && !(*slots_)[index_]) ++index_;
        }
        Slots* slots_;
        std::size_t index_;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }
    std::size_t size() const { return size_; }

    iterator find(std::uintptr_t id) { return iterator(&slots_, slotOf(id)); }
    const_iterator find(std::uintptr_t id) const { return const_iterator(&slots_, slotOf(id)); }
    bool contains(std::uintptr_t id) const { return slotOf(id) != slots_.size(); }

    // Makes the value from `arguments` only when `id` is new.
    template <typename... Arguments>
    std::pair<iterator, bool> try_emplace(std::uintptr_t id, Arguments&&... arguments) {
        if (const std::size_t found = slotOf(id); found != slots_.size()) return {iterator(&slots_, found), false};
        if ((size_ + 1) * 4 > slots_.size() * 3) grow();
        std::size_t slot = home(id);
        while (slots_[slot]) slot = (slot + 1) & mask();
        slots_[slot].emplace(std::piecewise_construct, std::forward_as_tuple(id),
                             std::forward_as_tuple(std::forward<Arguments>(arguments)...));
        ++size_;
        return {iterator(&slots_, slot), true};
    }
    template <typename Made>
    std::pair<iterator, bool> emplace(std::uintptr_t id, Made&& value) {
        return try_emplace(id, std::forward<Made>(value));
    }

    // Entries after the hole that probed past it move back into it, so that no search stops early.
    void erase(iterator it) {
        std::size_t hole = it.index();
        slots_[hole].reset();
        --size_;
        for (std::size_t next = (hole + 1) & mask(); slots_[next]; next = (next + 1) & mask()) {
            const std::size_t wanted = home(slots_[next]->first);
            if (((next - wanted) & mask()) < ((next - hole) & mask())) continue;
            slots_[hole].emplace(std::move(*slots_[next]));
            slots_[next].reset();
            hole = next;
        }
    }

private:
    std::size_t mask() const { return slots_.size() - 1; }
    // Fibonacci hashing: the product's high bits spread addresses that differ only in low bits.
    std::size_t home(std::uintptr_t id) const {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    std::size_t slotOf(std::uintptr_t id) const {
        if (size_ == 0) return slots_.size();
        for (std::size_t slot = home(id); slots_[slot]; slot = (slot + 1) & mask()) {
            if (slots_[slot]->first == id) return slot;
        }
        return slots_.size();
    }
    void grow() {
        std::vector<std::optional<Entry>> old(slots_.empty() ? 16 : 2 * slots_.size());
        old.swap(slots_);
        shift_ = 64;
        for (std::size_t size = slots_.size(); size > 1; size /= 2) --shift_;
        for (std::optional<Entry>& entry : old) {
            if (!entry) continue;
            std::size_t slot = home(entry->first);
            while (slots_[slot]) slot = (slot + 1) & mask();
            slots_[slot].emplace(std::move(*entry));
        }
    }

    std::vector<std::optional<Entry>> slots_;
    std::size_t size_ = 0;
    int shift_ = 64;
};

} // namespace UIKit::Layout::detail
