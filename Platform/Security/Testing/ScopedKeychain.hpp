#pragma once

#include "Platform/Security/Testing/InMemoryKeychain.hpp"

#include <memory>

namespace Security::Testing {

// While alive, the SecItem calls use a fresh in-memory keychain; the store installed before
// comes back on destruction.
class ScopedKeychain {
public:
    ScopedKeychain();
    ~ScopedKeychain();
    ScopedKeychain(const ScopedKeychain&) = delete;
    ScopedKeychain& operator=(const ScopedKeychain&) = delete;

    InMemoryKeychain& keychain() const { return *keychain_; }
    InMemoryKeychain* operator->() const { return keychain_.get(); }

private:
    std::shared_ptr<InMemoryKeychain> keychain_;
    std::shared_ptr<KeychainBackend> previous_;
};

} // namespace Security::Testing
