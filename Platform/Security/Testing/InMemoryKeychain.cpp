/*
 * Keeps items in a vector and lets KeychainBackend apply the keychain rules to it. Each public
 * call locks, records itself and then checks for a forced answer, which ends the call before the
 * base class is reached. The setters and putItem act on the same state under the same lock but are
 * not recorded. fetch, insert, replace and erase take no lock, because the public call already
 * holds it.
 */
#include "Platform/Security/Testing/InMemoryKeychain.hpp"

#include <algorithm>

namespace Security::Testing {

void InMemoryKeychain::setStatus(Operation operation, std::optional<OSStatus> status) {
    std::lock_guard lock(mutex_);
    // The enum value is the index, so statuses_ needs one slot for each Operation.
    statuses_[static_cast<int>(operation)] = status;
}

void InMemoryKeychain::setCopyMatchingResult(std::optional<Foundation::AnyValue> result) {
    std::lock_guard lock(mutex_);
    copyMatchingResult_ = std::move(result);
}

void InMemoryKeychain::putItem(KeychainItem item) {
    std::lock_guard lock(mutex_);
    // An item of the same identity is overwritten where it stands, so it keeps its place in the
    // order.
    auto existing = std::find_if(items_.begin(), items_.end(),
                                 [&](const KeychainItem& stored) { return stored.sameIdentity(item); });
    if (existing != items_.end()) {
        *existing = std::move(item);
    } else {
        items_.push_back(std::move(item));
    }
}

std::vector<KeychainItem> InMemoryKeychain::items() const {
    std::lock_guard lock(mutex_);
    return items_;
}

std::vector<InMemoryKeychain::Call> InMemoryKeychain::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void InMemoryKeychain::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

std::optional<OSStatus> InMemoryKeychain::forced(Operation operation) const {
    // Reads without locking; the caller must hold mutex_.
    return statuses_[static_cast<int>(operation)];
}

OSStatus InMemoryKeychain::copyMatching(const Foundation::AnyDictionary& query, Foundation::AnyValue* result) {
    std::lock_guard lock(mutex_);
    // Recorded before anything can return, so forced and refused calls show up in calls() too.
    calls_.push_back({Operation::copyMatching, query, std::nullopt});
    // Cleared before the first return, so a forced failure leaves null and not what the caller's
    // variable held before.
    if (result != nullptr) *result = nullptr;
    if (auto status = forced(Operation::copyMatching)) return *status;
    if (copyMatchingResult_) {
        if (result != nullptr) *result = *copyMatchingResult_;
        return errSecSuccess;
    }
    return KeychainBackend::copyMatching(query, result);
}

OSStatus InMemoryKeychain::add(const Foundation::AnyDictionary& attributes, Foundation::AnyValue* result) {
    std::lock_guard lock(mutex_);
    calls_.push_back({Operation::add, attributes, std::nullopt});
    if (result != nullptr) *result = nullptr;
    if (auto status = forced(Operation::add)) return *status;
    return KeychainBackend::add(attributes, result);
}

OSStatus InMemoryKeychain::update(const Foundation::AnyDictionary& query, const Foundation::AnyDictionary& changes) {
    std::lock_guard lock(mutex_);
    calls_.push_back({Operation::update, query, changes});
    if (auto status = forced(Operation::update)) return *status;
    return KeychainBackend::update(query, changes);
}

OSStatus InMemoryKeychain::remove(const Foundation::AnyDictionary& query) {
    std::lock_guard lock(mutex_);
    calls_.push_back({Operation::delete_, query, std::nullopt});
    if (auto status = forced(Operation::delete_)) return *status;
    return KeychainBackend::remove(query);
}

OSStatus InMemoryKeychain::fetch(const KeychainQuery& query, std::vector<KeychainItem>& matches) {
    // Matches are copies, so changing items_ afterwards does not disturb them.
    for (const KeychainItem& item : items_)
        if (query.matches(item)) matches.push_back(item);
    return errSecSuccess;
}

OSStatus InMemoryKeychain::insert(const KeychainItem& item) {
    // Appends without looking for a duplicate; that check has to come before.
    items_.push_back(item);
    return errSecSuccess;
}

OSStatus InMemoryKeychain::replace(const KeychainItem& old, const KeychainItem& updated) {
    for (KeychainItem& item : items_) {
        if (item.sameIdentity(old)) {
            // Overwrites in place, which keeps insertion order. Identities are unique, so the
            // first hit is the only one.
            item = updated;
            return errSecSuccess;
        }
    }
    return errSecItemNotFound;
}

OSStatus InMemoryKeychain::erase(const KeychainItem& item) {
    std::erase_if(items_, [&](const KeychainItem& stored) { return stored.sameIdentity(item); });
    return errSecSuccess;
}

} // namespace Security::Testing
