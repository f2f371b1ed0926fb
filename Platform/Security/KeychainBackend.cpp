/*
 * Applies the keychain's rules on top of a store's fetch, insert, replace and erase, and holds the
 * process-wide choice of store. Each operation first parses its dictionaries into a KeychainQuery,
 * then fetches the items concerned, and writes only after its checks have passed. The first status
 * other than success ends an operation and is returned to the caller. The mutex guards only the
 * installed replacement, not the operations themselves.
 */
#include "Platform/Security/KeychainBackend.hpp"

#include "Platform/Security/SecretServiceKeychain.hpp"

#include <mutex>

namespace Security {

namespace {

struct Installed {
    std::mutex mutex;
    std::shared_ptr<KeychainBackend> replacement;
};

// Constructed on first call, so code running during static initialization elsewhere can already
// use it.
Installed& installed() {
    static Installed state;
    return state;
}

const std::shared_ptr<KeychainBackend>& secretService() {
    static const std::shared_ptr<KeychainBackend> backend = std::make_shared<SecretServiceKeychain>();
    return backend;
}

// An item of `identity` among the store's items, other than the ones in `except`.
bool hasOtherItemLike(const std::vector<KeychainItem>& all, const KeychainItem& identity,
                      const std::vector<KeychainItem>& except) {
    // Matches in `except` are passed over because they are about to be replaced: an item that
    // keeps its own identity in an update must not count as its own duplicate.
    for (const KeychainItem& item : all) {
        if (!item.sameIdentity(identity)) continue;
        bool excluded = false;
        for (const KeychainItem& skipped : except) excluded = excluded || skipped.sameIdentity(item);
        if (!excluded) return true;
    }
    return false;
}

} // namespace

KeychainBackend::~KeychainBackend() = default;

std::shared_ptr<KeychainBackend> KeychainBackend::current() {
    Installed& state = installed();
    {
        // The returned shared_ptr is copied while the lock is held, so a concurrent setCurrent
        // cannot destroy the store the caller received. The default store is created outside the
        // lock.
        std::lock_guard lock(state.mutex);
        if (state.replacement) return state.replacement;
    }
    return secretService();
}

std::shared_ptr<KeychainBackend> KeychainBackend::setCurrent(std::shared_ptr<KeychainBackend> backend) {
    Installed& state = installed();
    std::lock_guard lock(state.mutex);
    // After the swap `backend` holds the previous replacement. Returning it leaves its release to
    // the caller, after the lock is gone, so a store's destructor does not run under the mutex.
    state.replacement.swap(backend);
    return backend;
}

OSStatus KeychainBackend::copyMatching(const Foundation::AnyDictionary& query, Foundation::AnyValue* result) {
    // Cleared before anything can fail, so the caller sees null with every error status.
    if (result != nullptr) *result = nullptr;
    std::optional<KeychainQuery> parsed = KeychainQuery::fromDictionary(query, KeychainQuery::Use::match);
    if (!parsed) return errSecParam;
    std::vector<KeychainItem> matches;
    if (OSStatus status = fetch(*parsed, matches); status != errSecSuccess) return status;
    if (matches.empty()) return errSecItemNotFound;
    if (result != nullptr) *result = parsed->result(matches);
    return errSecSuccess;
}

OSStatus KeychainBackend::add(const Foundation::AnyDictionary& attributes, Foundation::AnyValue* result) {
    if (result != nullptr) *result = nullptr;
    std::optional<KeychainQuery> parsed = KeychainQuery::fromDictionary(attributes, KeychainQuery::Use::add);
    if (!parsed) return errSecParam;
    KeychainItem item = parsed->makeItem();

    // Looks up by service, access group and account alone, so an item that differs only in its
    // other attributes still counts as a duplicate.
    KeychainQuery identity;
    identity.service = item.service;
    identity.accessGroup = item.accessGroup;
    identity.account = item.account;
    std::vector<KeychainItem> existing;
    if (OSStatus status = fetch(identity, existing); status != errSecSuccess) return status;
    if (!existing.empty()) return errSecDuplicateItem;

    if (OSStatus status = insert(item); status != errSecSuccess) return status;
    if (result != nullptr) *result = parsed->result({&item, 1});
    return errSecSuccess;
}

OSStatus KeychainBackend::update(const Foundation::AnyDictionary& query, const Foundation::AnyDictionary& changes) {
    std::optional<KeychainQuery> parsedQuery = KeychainQuery::fromDictionary(query, KeychainQuery::Use::match);
    std::optional<KeychainQuery> parsedChanges = KeychainQuery::fromDictionary(changes, KeychainQuery::Use::changes);
    if (!parsedQuery || !parsedChanges) return errSecParam;
    std::vector<KeychainItem> matches;
    if (OSStatus status = fetch(*parsedQuery, matches); status != errSecSuccess) return status;
    if (matches.empty()) return errSecItemNotFound;

    std::vector<KeychainItem> updated;
    updated.reserve(matches.size());
    // All new versions are computed before the first write, so the duplicate checks can see the
    // complete outcome.
    for (const KeychainItem& item : matches) updated.push_back(parsedChanges->applied(item));

    // No change may give two items one identity, among the changed ones or with the others.
    bool identityChanges = parsedChanges->service || parsedChanges->accessGroup || parsedChanges->account;
    // Without a change to one of these three fields no new clash can arise, and the fetch of the
    // whole store is skipped.
    if (identityChanges) {
        // Catches matches that become alike: setting one account on two items of the same service
        // and group would merge them.
        for (std::size_t i = 0; i < updated.size(); ++i)
            for (std::size_t j = i + 1; j < updated.size(); ++j)
                if (updated[i].sameIdentity(updated[j])) return errSecDuplicateItem;
        std::vector<KeychainItem> all;
        if (OSStatus status = fetch(KeychainQuery{}, all); status != errSecSuccess) return status;
        for (const KeychainItem& item : updated)
            if (hasOtherItemLike(all, item, matches)) return errSecDuplicateItem;
    }

    // `updated` was filled in the order of `matches`, so equal positions are the old and new
    // version of one item.
    for (std::size_t i = 0; i < matches.size(); ++i)
        if (OSStatus status = replace(matches[i], updated[i]); status != errSecSuccess) return status;
    return errSecSuccess;
}

OSStatus KeychainBackend::remove(const Foundation::AnyDictionary& query) {
    std::optional<KeychainQuery> parsed = KeychainQuery::fromDictionary(query, KeychainQuery::Use::match);
    if (!parsed) return errSecParam;
    std::vector<KeychainItem> matches;
    if (OSStatus status = fetch(*parsed, matches); status != errSecSuccess) return status;
    if (matches.empty()) return errSecItemNotFound;
    // Works from the fetched list, so erasing does not disturb the iteration. A failure stops
    // here, with the earlier items already erased.
    for (const KeychainItem& item : matches)
        if (OSStatus status = erase(item); status != errSecSuccess) return status;
    return errSecSuccess;
}

} // namespace Security
