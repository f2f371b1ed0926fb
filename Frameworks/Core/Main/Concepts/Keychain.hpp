#pragma once

#include "Platform/Foundation/Values/AnyDictionary.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Foundation {
class Bundle;
}

namespace Core {

// Text items of the platform keychain, kept as generic passwords under one service name and one
// access group. The access group comes from the app's information file, never from code. An
// immutable value, usable from any thread; every call is synchronous and keeps no state here.
// Failing calls throw SecureStorageError.
class Keychain {
public:
    // The group under "KeychainPrivateAccessGroup" (the app's own) or "KeychainSharedAccessGroup"
    // (shared with its extensions) of the bundle's Info.plist; a missing or non-text value stops
    // the process: the app is built wrongly.
    static Keychain makePrivateKeychain(std::string service, const Foundation::Bundle& bundle);
    static Keychain makeSharedKeychain(std::string service, const Foundation::Bundle& bundle);

    // Class, service, access group and the key as account.
    Foundation::AnyDictionary keychainQuery(std::string_view key) const;

    // The item's attributes, its data under kSecValueData included; absent when there is no item.
    // A missing keychain entitlement stops the process.
    std::optional<Foundation::AnyDictionary> readAttributes(std::string_view key) const;
    // The stored text; absent when there is no item, or its data is not UTF-8 text.
    std::optional<std::string> readValue(std::string_view key) const;
    // Stores the text, replacing a readable text already there; an item that is not readable text
    // is not replaced (the add is refused as a duplicate and thrown).
    void save(std::string_view value, std::string_view key) const;
    // Removes the key's item; a missing one is no error.
    void deleteValue(std::string_view key) const;
    // Removes every item of this service in this access group.
    void reset() const;

private:
    Keychain(std::string service, std::string accessGroup)
        : service_(std::move(service)), accessGroup_(std::move(accessGroup)) {}

    static Keychain make(std::string service, const Foundation::Bundle& bundle, std::string_view groupKey);
    Foundation::AnyDictionary baseQuery() const;

    std::string service_;
    std::string accessGroup_;
};

} // namespace Core
