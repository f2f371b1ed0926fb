#pragma once

#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Security/KeychainItem.hpp"

#include <optional>
#include <span>
#include <string>

namespace Security {

// A query or attribute dictionary read once into fields, so that every store applies the same
// rules. A dictionary that breaks them (a key this use does not take, a value of the wrong kind,
// a missing or foreign class) reads as absent, which the calls answer with errSecParam.
struct KeychainQuery {
    enum class Use {
        match,   // SecItemCopyMatching, SecItemUpdate's query, SecItemDelete
        add,     // SecItemAdd
        changes, // SecItemUpdate's attributes to change (no class)
    };

    static std::optional<KeychainQuery> fromDictionary(const Foundation::AnyDictionary& dictionary, Use use);

    std::optional<std::string> service;
    std::optional<std::string> accessGroup;
    std::optional<std::string> account;
    std::optional<std::string> accessible;
    std::optional<Foundation::Data> data;
    bool matchAll = false;
    bool returnAttributes = false;
    bool returnData = false;

    // Every attribute the query names is equal in the item; absent ones match anything.
    bool matches(const KeychainItem& item) const;
    // The item an add creates: missing identifying texts are empty, missing data is empty.
    KeychainItem makeItem() const;
    // The item with the attributes the query names replaced.
    KeychainItem applied(KeychainItem item) const;
    // What the return options ask for: nothing (null), the data or the attribute dictionary, one
    // of them or, with matchAll, an array of them. `items` is not empty.
    Foundation::AnyValue result(std::span<const KeychainItem> items) const;
};

} // namespace Security
