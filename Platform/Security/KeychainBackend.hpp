#pragma once

#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/Security/KeychainItem.hpp"
#include "Platform/Security/KeychainQuery.hpp"
#include "Platform/Security/OSStatus.hpp"

#include <memory>
#include <vector>

namespace Security {

// The store behind the SecItem calls. The four operations apply the keychain's rules (query
// reading, duplicates, match limits, results) over four storage primitives that a subclass
// supplies; a test store may override the operations to inject what a real one rarely does.
class KeychainBackend {
public:
    virtual ~KeychainBackend();

    virtual OSStatus copyMatching(const Foundation::AnyDictionary& query, Foundation::AnyValue* result);
    virtual OSStatus add(const Foundation::AnyDictionary& attributes, Foundation::AnyValue* result);
    virtual OSStatus update(const Foundation::AnyDictionary& query, const Foundation::AnyDictionary& changes);
    virtual OSStatus remove(const Foundation::AnyDictionary& query);

    // The store the SecItem calls use: the one set last, else the Secret Service store, made on
    // first use.
    static std::shared_ptr<KeychainBackend> current();
    // Replaces it (null goes back to the Secret Service store); returns the replacement it removes.
    static std::shared_ptr<KeychainBackend> setCurrent(std::shared_ptr<KeychainBackend> backend);

protected:
    KeychainBackend() = default;

    // Every item the query matches, in the store's order.
    virtual OSStatus fetch(const KeychainQuery& query, std::vector<KeychainItem>& matches) = 0;
    // A new item; no item of its identity exists.
    virtual OSStatus insert(const KeychainItem& item) = 0;
    // Replaces `old` by `updated`; no other item has the identity of `updated`.
    virtual OSStatus replace(const KeychainItem& old, const KeychainItem& updated) = 0;
    virtual OSStatus erase(const KeychainItem& item) = 0;
};

} // namespace Security
