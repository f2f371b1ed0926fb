/*
 * Keeps keychain items as libsecret secrets and translates between the two forms. The public calls
 * take mutex_ and hand over to KeychainBackend, while fetch, insert, replace and erase do the work
 * on the service. Those four take no lock themselves and count on the public call holding it.
 * Items travel as attribute tables that borrow their texts, and a libsecret error is turned into
 * an OSStatus by statusOf.
 */
#include "Platform/Security/SecretServiceKeychain.hpp"

#include <libsecret/secret.h>

#include <memory>
#include <string>

namespace Security {

namespace {

// These names are stored with each secret, so renaming one would leave secrets already written out
// of reach of a search.
constexpr const char* serviceAttribute = "service";
constexpr const char* accessGroupAttribute = "accessGroup";
constexpr const char* accountAttribute = "account";
constexpr const char* accessibleAttribute = "accessible";

// Built once, on first use, and kept in a static because libsecret is handed a pointer to it. The
// braces zero the struct, so the entry after the fourth has a null name, which ends the attribute
// list.
const SecretSchema* schema() {
    static const SecretSchema value = [] {
        SecretSchema made{};
        made.name = "tessel.Security.GenericPassword";
        // Without flags libsecret matches the schema name as well, so secrets of another schema
        // with equal attributes are not found.
        made.flags = SECRET_SCHEMA_NONE;
        made.attributes[0] = {serviceAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[1] = {accessGroupAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[2] = {accountAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[3] = {accessibleAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return &value;
}

struct HashTableRelease {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
using Attributes = std::unique_ptr<GHashTable, HashTableRelease>;

struct ErrorRelease {
    void operator()(GError* error) const { g_error_free(error); }
};

struct ValueRelease {
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};
using Value = std::unique_ptr<SecretValue, ValueRelease>;

// Frees the nodes and drops the reference held on each object in them.
struct ListRelease {
    void operator()(GList* list) const { g_list_free_full(list, g_object_unref); }
};

// The table points into the texts it is given; they outlive it.
Attributes makeAttributes() {
    // No destroy functions are given, so releasing the table leaves keys and values alone. Keys
    // compare by text, not by address.
    return Attributes(g_hash_table_new(g_str_hash, g_str_equal));
}

void put(GHashTable* table, const char* name, const std::string& value) {
    // The casts only satisfy GLib's signature. The value must be a string that outlives the table:
    // a temporary would leave a dangling pointer behind.
    g_hash_table_insert(table, const_cast<char*>(name), const_cast<char*>(value.c_str()));
}

// Empty texts are put in as well, so an item without an account is stored with an empty account
// attribute, not without one.
Attributes identityAttributes(const KeychainItem& item) {
    Attributes table = makeAttributes();
    put(table.get(), serviceAttribute, item.service);
    put(table.get(), accessGroupAttribute, item.accessGroup);
    put(table.get(), accountAttribute, item.account);
    return table;
}

Attributes allAttributes(const KeychainItem& item) {
    Attributes table = identityAttributes(item);
    if (item.accessible) put(table.get(), accessibleAttribute, *item.accessible);
    return table;
}

// Takes the error.
OSStatus statusOf(GError* raw) {
    // Owned from here on, so both returns free it. The error must not be null, as its domain is
    // read at once.
    std::unique_ptr<GError, ErrorRelease> error(raw);
    // The domain is compared first because GLib error codes are only meaningful within their
    // domain.
    if (error->domain == SECRET_ERROR && error->code == SECRET_ERROR_IS_LOCKED) return errSecInteractionNotAllowed;
    return errSecNotAvailable;
}

std::string attributeText(GHashTable* table, const char* name) {
    auto* value = static_cast<const char*>(g_hash_table_lookup(table, name));
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

OSStatus SecretServiceKeychain::copyMatching(const Foundation::AnyDictionary& query, Foundation::AnyValue* result) {
    // Held for the whole call. std::mutex is not recursive, so code running under it must not
    // enter these public methods again.
    std::lock_guard lock(mutex_);
    return KeychainBackend::copyMatching(query, result);
}

OSStatus SecretServiceKeychain::add(const Foundation::AnyDictionary& attributes, Foundation::AnyValue* result) {
    std::lock_guard lock(mutex_);
    return KeychainBackend::add(attributes, result);
}

OSStatus SecretServiceKeychain::update(const Foundation::AnyDictionary& query, const Foundation::AnyDictionary& changes) {
    std::lock_guard lock(mutex_);
    return KeychainBackend::update(query, changes);
}

OSStatus SecretServiceKeychain::remove(const Foundation::AnyDictionary& query) {
    std::lock_guard lock(mutex_);
    return KeychainBackend::remove(query);
}

OSStatus SecretServiceKeychain::fetch(const KeychainQuery& query, std::vector<KeychainItem>& matches) {
    // Only the fields the query names become search attributes, so the service does the filtering.
    // A query naming just service "svc" gives a table of one entry and finds every account under
    // it.
    Attributes attributes = makeAttributes();
    if (query.service) put(attributes.get(), serviceAttribute, *query.service);
    if (query.accessGroup) put(attributes.get(), accessGroupAttribute, *query.accessGroup);
    if (query.account) put(attributes.get(), accountAttribute, *query.account);
    if (query.accessible) put(attributes.get(), accessibleAttribute, *query.accessible);

    GError* error = nullptr;
    // Asks for every match instead of one, for locked items to be unlocked, and for the secrets to
    // be loaded along with the search.
    auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS);
    std::unique_ptr<GList, ListRelease> found(
        secret_password_searchv_sync(schema(), attributes.get(), flags, nullptr, &error));
    // An empty result is a null list too, so only the error tells a failure from nothing found.
    if (error != nullptr) return statusOf(error);

    for (GList* node = found.get(); node != nullptr; node = node->next) {
        auto* retrievable = static_cast<SecretRetrievable*>(node->data);
        Attributes itemAttributes(secret_retrievable_get_attributes(retrievable));
        KeychainItem item;
        item.service = attributeText(itemAttributes.get(), serviceAttribute);
        item.accessGroup = attributeText(itemAttributes.get(), accessGroupAttribute);
        item.account = attributeText(itemAttributes.get(), accountAttribute);
        // Looked up directly because attributeText would turn a missing attribute into an empty
        // text, and an unset accessible is not equal to an empty one.
        if (auto* accessible = static_cast<const char*>(g_hash_table_lookup(itemAttributes.get(), accessibleAttribute)))
            item.accessible = accessible;

        Value secret(secret_retrievable_retrieve_secret_sync(retrievable, nullptr, &error));
        // Items read so far stay in matches, so its content counts only on errSecSuccess.
        if (error != nullptr) return statusOf(error);
        if (secret) {
            gsize length = 0;
            const gchar* bytes = secret_value_get(secret.get(), &length);
            // Takes the length from libsecret, so a secret with zero bytes in it is read whole.
            item.data = Foundation::Data(bytes, length);
        }
        matches.push_back(std::move(item));
    }
    return errSecSuccess;
}

OSStatus SecretServiceKeychain::insert(const KeychainItem& item) {
    Attributes attributes = allAttributes(item);
    static constexpr char empty[] = "";
    const char* bytes = item.data.isEmpty() ? empty : reinterpret_cast<const char*>(item.data.data());
    // The explicit length matters: a negative one would make libsecret treat the bytes as
    // zero-terminated text.
    Value value(secret_value_new(bytes, static_cast<gssize>(item.data.count()), "application/octet-stream"));
    std::string label = item.service + " (" + item.account + ")";

    GError* error = nullptr;
    // Storing under equal attributes overwrites silently, so a duplicate has to be detected before
    // this point.
    secret_password_storev_binary_sync(schema(), attributes.get(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                       value.get(), nullptr, &error);
    return error != nullptr ? statusOf(error) : errSecSuccess;
}

OSStatus SecretServiceKeychain::replace(const KeychainItem& old, const KeychainItem& updated) {
    // Storing under the same attributes replaces the secret in place; other changes move the item.
    if (!(old.sameIdentity(updated) && old.accessible == updated.accessible)) {
        // Changing account "a" to "b" stores under other attributes, so without this step the old
        // item would remain beside the new one.
        if (OSStatus status = erase(old); status != errSecSuccess) return status;
    }
    return insert(updated);
}

OSStatus SecretServiceKeychain::erase(const KeychainItem& item) {
    Attributes attributes = allAttributes(item);
    GError* error = nullptr;
    // Only the error decides the status, so clearing an item that is no longer there counts as
    // success.
    secret_password_clearv_sync(schema(), attributes.get(), nullptr, &error);
    return error != nullptr ? statusOf(error) : errSecSuccess;
}

} // namespace Security
