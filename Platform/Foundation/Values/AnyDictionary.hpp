#pragma once

#include "Platform/Foundation/Values/AnyHashable.hpp"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Foundation {

class AnyValue;

// A dictionary from AnyHashable keys to AnyValue values that keeps its entries in insertion
// order (the order a payload was read in). Setting an existing key replaces its value in place.
// Small dictionaries are searched linearly; larger ones keep a hash index. Equality ignores order.
class AnyDictionary {
public:
    using Entry = std::pair<AnyHashable, AnyValue>;
    using const_iterator = std::vector<Entry>::const_iterator;

    AnyDictionary();
    // A key given twice keeps its first place and its last value.
    AnyDictionary(std::initializer_list<Entry> entries);
    AnyDictionary(const AnyDictionary&);
    AnyDictionary(AnyDictionary&&) noexcept;
    AnyDictionary& operator=(const AnyDictionary&);
    AnyDictionary& operator=(AnyDictionary&&) noexcept;
    ~AnyDictionary();

    // Defined in AnyValue.hpp, where Entry is complete.
    std::size_t size() const;
    bool isEmpty() const;
    const_iterator begin() const;
    const_iterator end() const;
    const std::vector<Entry>& entries() const { return entries_; }

    // The value under key, or null.
    const AnyValue* find(const AnyHashable& key) const;
    const AnyValue* find(std::string_view key) const;
    const AnyValue* find(const char* key) const { return find(std::string_view(key)); }
    const AnyValue* find(const std::string& key) const { return find(std::string_view(key)); }
    AnyValue* find(const AnyHashable& key);
    AnyValue* find(std::string_view key);
    AnyValue* find(const char* key) { return find(std::string_view(key)); }
    AnyValue* find(const std::string& key) { return find(std::string_view(key)); }
    bool contains(const AnyHashable& key) const { return find(key) != nullptr; }
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    bool contains(const char* key) const { return find(std::string_view(key)) != nullptr; }
    bool contains(const std::string& key) const { return find(std::string_view(key)) != nullptr; }

    // A new key goes last; an existing key keeps its place and takes the new value.
    void set(AnyHashable key, AnyValue value);
    // The value under key, inserting null (last) when the key is missing.
    AnyValue& operator[](AnyHashable key);
    // The removed value, or absent when the key was missing. Later entries keep their order.
    std::optional<AnyValue> removeValue(const AnyHashable& key);
    void removeAll();
    void reserve(std::size_t count);

    // True when every key is text (also for an empty dictionary).
    bool hasOnlyStringKeys() const;

    friend bool operator==(const AnyDictionary& a, const AnyDictionary& b);

private:
    static constexpr std::size_t linearLimit = 8;
    static constexpr std::uint32_t emptySlot = 0xFFFFFFFFu;

    template <class Key>
    std::size_t indexOf(const Key& key, std::size_t hash) const;
    void rebuildIndex();
    void indexEntry(std::size_t position, std::size_t hash);

    std::vector<Entry> entries_;
    // Open-addressed table of entry positions, used once there are more than linearLimit entries.
    std::vector<std::uint32_t> index_;
};

} // namespace Foundation

// AnyValue completes Entry; whoever includes this header needs it.
#include "Platform/Foundation/Values/AnyValue.hpp"
