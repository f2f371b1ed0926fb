#pragma once

#include "Platform/Security/KeychainBackend.hpp"

#include <mutex>

namespace Security {

// The keychain over the Secret Service of the session bus (libsecret): each item is a secret of
// the default collection under the schema "tessel.Security.GenericPassword", with the text
// attributes service, accessGroup, account and, when set, accessible; its value is the raw bytes.
// No reachable service gives errSecNotAvailable, a collection that stays locked
// errSecInteractionNotAllowed. Calls of this process are serialised, so a check for a duplicate
// and the add that follows it are not interleaved with another thread's.
class SecretServiceKeychain final : public KeychainBackend {
public:
    SecretServiceKeychain() = default;

    OSStatus copyMatching(const Foundation::AnyDictionary& query, Foundation::AnyValue* result) override;
    OSStatus add(const Foundation::AnyDictionary& attributes, Foundation::AnyValue* result) override;
    OSStatus update(const Foundation::AnyDictionary& query, const Foundation::AnyDictionary& changes) override;
    OSStatus remove(const Foundation::AnyDictionary& query) override;

protected:
    OSStatus fetch(const KeychainQuery& query, std::vector<KeychainItem>& matches) override;
    OSStatus insert(const KeychainItem& item) override;
    OSStatus replace(const KeychainItem& old, const KeychainItem& updated) override;
    OSStatus erase(const KeychainItem& item) override;

private:
    std::mutex mutex_;
};

} // namespace Security
