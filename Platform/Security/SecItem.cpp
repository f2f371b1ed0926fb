/*
 * Forwards each keychain call to the store that KeychainBackend::current() returns at that moment,
 * so installing another store redirects later calls without a change in the callers. The store's
 * status comes back unaltered; nothing is kept here.
 */
#include "Platform/Security/SecItem.hpp"

#include "Platform/Security/KeychainBackend.hpp"

namespace Security {

OSStatus SecItemCopyMatching(const Foundation::AnyDictionary& query, Foundation::AnyValue* result) {
    return KeychainBackend::current()->copyMatching(query, result);
}

OSStatus SecItemAdd(const Foundation::AnyDictionary& attributes, Foundation::AnyValue* result) {
    return KeychainBackend::current()->add(attributes, result);
}

OSStatus SecItemUpdate(const Foundation::AnyDictionary& query, const Foundation::AnyDictionary& attributesToUpdate) {
    return KeychainBackend::current()->update(query, attributesToUpdate);
}

OSStatus SecItemDelete(const Foundation::AnyDictionary& query) {
    return KeychainBackend::current()->remove(query);
}

} // namespace Security
