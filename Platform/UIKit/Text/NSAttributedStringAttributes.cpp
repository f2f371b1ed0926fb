/*
 * A small dictionary held as a vector of key and value pairs. Both the list constructor and merge
 * go through set, which overwrites an existing key in place, and this keeps the keys distinct.
 */
#include "Platform/UIKit/Text/NSAttributedStringAttributes.hpp"

#include <algorithm>

namespace UIKit {

NSAttributedStringAttributes::NSAttributedStringAttributes(std::initializer_list<Entry> entries) {
    entries_.reserve(entries.size());
    for (const Entry& entry : entries) set(entry.first, entry.second);
}

// The pointer leads into the vector, so adding or removing entries can invalidate it.
const NSAttributedStringValue* NSAttributedStringAttributes::find(const NSAttributedStringKey& key) const {
    for (const Entry& entry : entries_)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

void NSAttributedStringAttributes::set(const NSAttributedStringKey& key, NSAttributedStringValue value) {
    for (Entry& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(key, std::move(value));
}

void NSAttributedStringAttributes::merge(const NSAttributedStringAttributes& other) {
    // Merging a set into itself is harmless: every key is found, so the vector does not grow
    // during the loop.
    for (const Entry& entry : other.entries_) set(entry.first, entry.second);
}

bool NSAttributedStringAttributes::remove(const NSAttributedStringKey& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.first == key; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

bool operator==(const NSAttributedStringAttributes& a, const NSAttributedStringAttributes& b) {
    // With equal sizes and distinct keys, finding each entry of a in b is enough; no second pass
    // from b is needed.
    if (a.entries_.size() != b.entries_.size()) return false;
    for (const auto& entry : a.entries_) {
        const NSAttributedStringValue* other = b.find(entry.first);
        if (other == nullptr || !(*other == entry.second)) return false;
    }
    return true;
}

} // namespace UIKit
