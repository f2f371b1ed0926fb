/*
 * Keeps entries in a vector in insertion order and, once there are more than linearLimit of them,
 * a second table of positions into that vector. Lookups go through indexOf, which scans the vector
 * while the table is empty and probes the table otherwise, and reports a miss as the vector's
 * size. New entries are appended only in operator[], which also extends or rebuilds the table. Any
 * change that moves entries must refresh the table, since it holds positions and not keys.
 */
#include "Platform/Foundation/Values/AnyDictionary.hpp"

#include "Platform/Foundation/Values/AnyValue.hpp"

#include <stdexcept>

namespace Foundation {

namespace {

std::size_t hashOfKey(const AnyHashable& key) { return key.hash(); }
// Must agree with the hash of the same text held as an AnyHashable, or a text lookup would start
// probing at the wrong slot.
std::size_t hashOfKey(std::string_view key) { return AnyHashable::hashOf(key); }

bool sameKey(const AnyHashable& stored, const AnyHashable& key) { return stored == key; }
bool sameKey(const AnyHashable& stored, std::string_view key) { return stored == key; }

} // namespace

AnyDictionary::AnyDictionary() = default;
AnyDictionary::AnyDictionary(const AnyDictionary&) = default;
AnyDictionary::AnyDictionary(AnyDictionary&&) noexcept = default;
AnyDictionary& AnyDictionary::operator=(const AnyDictionary&) = default;
AnyDictionary& AnyDictionary::operator=(AnyDictionary&&) noexcept = default;
AnyDictionary::~AnyDictionary() = default;

AnyDictionary::AnyDictionary(std::initializer_list<Entry> entries) {
    reserve(entries.size());
    for (const Entry& entry : entries) set(entry.first, entry.second);
}

template <class Key>
std::size_t AnyDictionary::indexOf(const Key& key, std::size_t hash) const {
    // Without a table the hash is unused, which is why callers may pass 0.
    if (index_.empty()) {
        for (std::size_t position = 0; position < entries_.size(); ++position) {
            if (sameKey(entries_[position].first, key)) return position;
        }
        return entries_.size();
    }
    // The capacity is a power of two, so the mask replaces a modulo: with 32 slots, hash 70 starts
    // at slot 6, and a probe at slot 31 wraps to 0.
    const std::size_t mask = index_.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t position = index_[slot];
        // Slots are never freed one by one, so a gap in the probe run proves the key is absent.
        if (position == emptySlot) return entries_.size();
        if (sameKey(entries_[position].first, key)) return position;
    }
}

// Expects a table with a free slot and a key that is not yet indexed; it checks neither.
void AnyDictionary::indexEntry(std::size_t position, std::size_t hash) {
    const std::size_t mask = index_.size() - 1;
    std::size_t slot = hash & mask;
    while (index_[slot] != emptySlot) slot = (slot + 1) & mask;
    index_[slot] = static_cast<std::uint32_t>(position);
}

void AnyDictionary::rebuildIndex() {
    if (entries_.size() <= linearLimit) {
        index_.clear();
        index_.shrink_to_fit();
        return;
    }
    // At most half full, so probes stay short and always end.
    std::size_t capacity = 32;
    while (capacity < entries_.size() * 2) capacity *= 2;
    // 9 to 16 entries get 32 slots, and 17 get 64, because 34 exceeds 32.
    index_.assign(capacity, emptySlot);
    for (std::size_t position = 0; position < entries_.size(); ++position) {
        indexEntry(position, hashOfKey(entries_[position].first));
    }
}

const AnyValue* AnyDictionary::find(const AnyHashable& key) const {
    const std::size_t position = indexOf(key, index_.empty() ? 0 : hashOfKey(key));
    return position < entries_.size() ? &entries_[position].second : nullptr;
}

const AnyValue* AnyDictionary::find(std::string_view key) const {
    const std::size_t position = indexOf(key, index_.empty() ? 0 : hashOfKey(key));
    return position < entries_.size() ? &entries_[position].second : nullptr;
}

AnyValue* AnyDictionary::find(const AnyHashable& key) {
    return const_cast<AnyValue*>(static_cast<const AnyDictionary&>(*this).find(key));
}

AnyValue* AnyDictionary::find(std::string_view key) {
    return const_cast<AnyValue*>(static_cast<const AnyDictionary&>(*this).find(key));
}

void AnyDictionary::set(AnyHashable key, AnyValue value) { (*this)[std::move(key)] = std::move(value); }

AnyValue& AnyDictionary::operator[](AnyHashable key) {
    // Computed even without a table, and before key is moved from, because the append below may
    // need it.
    const std::size_t hash = hashOfKey(key);
    const std::size_t position = indexOf(key, hash);
    if (position < entries_.size()) return entries_[position].second;
    // Positions are stored in 32 bits and emptySlot marks a free slot, so no entry may take that
    // position.
    if (entries_.size() >= emptySlot) throw std::length_error("AnyDictionary is full");
    entries_.emplace_back(std::move(key), AnyValue());
    // The size already counts the new entry: in 32 slots the 16th is added directly, while the
    // 17th forces a rebuild, as does the 9th when no table exists yet.
    if (!index_.empty() && entries_.size() * 2 <= index_.size()) {
        indexEntry(entries_.size() - 1, hash);
    } else if (entries_.size() > linearLimit) {
        rebuildIndex();
    }
    // The reference holds only until entries_ next reallocates or the entry is moved or removed.
    return entries_.back().second;
}

std::optional<AnyValue> AnyDictionary::removeValue(const AnyHashable& key) {
    const std::size_t position = indexOf(key, index_.empty() ? 0 : hashOfKey(key));
    if (position >= entries_.size()) return std::nullopt;
    std::optional<AnyValue> removed(std::move(entries_[position].second));
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    // Erasing shifts each later entry down by one, which makes their stored positions stale.
    // Falling from 9 entries to 8 also drops the table.
    if (!index_.empty()) rebuildIndex();
    return removed;
}

void AnyDictionary::removeAll() {
    entries_.clear();
    // A table left behind would point past the end of the emptied vector.
    index_.clear();
}

void AnyDictionary::reserve(std::size_t count) { entries_.reserve(count); }

bool AnyDictionary::hasOnlyStringKeys() const {
    for (const Entry& entry : entries_) {
        if (!entry.first.isString()) return false;
    }
    return true;
}

bool operator==(const AnyDictionary& a, const AnyDictionary& b) {
    if (a.size() != b.size()) return false;
    for (const AnyDictionary::Entry& entry : a.entries_) {
        // Keys are unique and the sizes match, so finding each entry of a in b is enough. Keys 1
        // and 1.0 match here, but values 1 and 1.0 do not.
        const AnyValue* other = b.find(entry.first);
        if (other == nullptr || !(*other == entry.second)) return false;
    }
    return true;
}

} // namespace Foundation
