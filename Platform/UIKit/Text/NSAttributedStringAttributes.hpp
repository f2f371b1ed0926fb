#pragma once

#include "Platform/UIKit/Text/NSAttributedStringKey.hpp"
#include "Platform/UIKit/Text/NSAttributedStringValue.hpp"

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace UIKit {

// The attributes of a stretch of text: a dictionary from key to value, keys distinct, kept in
// insertion order (equality ignores the order). Small, so searched linearly.
//
//     UIKit::NSAttributedStringAttributes attributes{
//         {UIKit::NSAttributedStringKey::font(), UIKit::UIFont::systemFont(14)},
//         {UIKit::NSAttributedStringKey::kern(), -0.2},
//     };
class NSAttributedStringAttributes {
public:
    using Entry = std::pair<NSAttributedStringKey, NSAttributedStringValue>;
    using const_iterator = std::vector<Entry>::const_iterator;

    NSAttributedStringAttributes() = default;
    // A key given twice keeps its last value.
    NSAttributedStringAttributes(std::initializer_list<Entry> entries);

    std::size_t size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // The value under key, or null.
    const NSAttributedStringValue* find(const NSAttributedStringKey& key) const;
    bool contains(const NSAttributedStringKey& key) const { return find(key) != nullptr; }

    // A new key goes last; an existing key keeps its place and takes the new value.
    void set(const NSAttributedStringKey& key, NSAttributedStringValue value);
    // Every entry of the other set, replacing values of keys present in both.
    void merge(const NSAttributedStringAttributes& other);
    // True when the key was there.
    bool remove(const NSAttributedStringKey& key);

    friend bool operator==(const NSAttributedStringAttributes& a, const NSAttributedStringAttributes& b);

private:
    std::vector<Entry> entries_;
};

} // namespace UIKit
