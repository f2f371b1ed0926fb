#pragma once

#include "Platform/Foundation/Values/AnyDictionary.hpp"
#include "Platform/Security/OSStatus.hpp"

// The keychain calls, over generic-password items identified by class, service, access group and
// account (keys in SecItemConstants.hpp). They run synchronously on the caller's thread against
// KeychainBackend::current(): the Secret Service, or the store a test installed.
namespace Security {

// Finds items: errSecItemNotFound when none matches. `result` (may be null) receives what the
// return options ask for: null when none is set, the data, or the attribute dictionary (with
// the data under kSecValueData when both are set); an array of them for kSecMatchLimitAll. The
// limit defaults to one.
OSStatus SecItemCopyMatching(const Foundation::AnyDictionary& query, Foundation::AnyValue* result);

// Adds an item (missing service, access group or account are empty texts): errSecDuplicateItem
// when one of its identity exists. `result` (may be null) as for SecItemCopyMatching.
OSStatus SecItemAdd(const Foundation::AnyDictionary& attributes, Foundation::AnyValue* result);

// Changes every item the query matches: errSecItemNotFound when none does, errSecDuplicateItem
// when the change would give two items one identity (then nothing changes).
OSStatus SecItemUpdate(const Foundation::AnyDictionary& query, const Foundation::AnyDictionary& attributesToUpdate);

// Deletes every item the query matches: errSecItemNotFound when none does.
OSStatus SecItemDelete(const Foundation::AnyDictionary& query);

} // namespace Security
