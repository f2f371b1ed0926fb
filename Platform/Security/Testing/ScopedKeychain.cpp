/*
 * Swaps the store through KeychainBackend::setCurrent, keeping what it returns as the store to put
 * back.
 */
#include "Platform/Security/Testing/ScopedKeychain.hpp"

namespace Security::Testing {

ScopedKeychain::ScopedKeychain()
    : keychain_(std::make_shared<InMemoryKeychain>()), previous_(KeychainBackend::setCurrent(keychain_)) {}

ScopedKeychain::~ScopedKeychain() {
    KeychainBackend::setCurrent(std::move(previous_));
}

} // namespace Security::Testing
