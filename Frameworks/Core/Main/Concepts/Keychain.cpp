/*
 * Stores, reads and removes text in the platform keychain by building query dictionaries and
 * turning status codes into results, exceptions or a process stop. Both factories take the access
 * group from the bundle, and each later call starts from the same base query, narrowed by an
 * account when one item is meant. Saving reads first to choose between update and add, so it
 * shares the failure behaviour of reading.
 */
#include "Frameworks/Core/Main/Concepts/Keychain.hpp"

#include "Frameworks/Core/Main/Concepts/SecureStorageError.hpp"
#include "Platform/Base/Assertions.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/Text/TextUtilities.hpp"
#include "Platform/Security/SecItem.hpp"
#include "Platform/Security/SecItemConstants.hpp"

namespace Core {

namespace {

constexpr std::string_view missingEntitlementMessage = "Make sure app groups and keychain groups are configured properly.";

} // namespace

Keychain Keychain::makePrivateKeychain(std::string service, const Foundation::Bundle& bundle) {
    return make(std::move(service), bundle, "KeychainPrivateAccessGroup");
}

Keychain Keychain::makeSharedKeychain(std::string service, const Foundation::Bundle& bundle) {
    return make(std::move(service), bundle, "KeychainSharedAccessGroup");
}

Keychain Keychain::make(std::string service, const Foundation::Bundle& bundle, std::string_view groupKey) {
    // A missing entry and one of another type both leave text null and end in the same fatal
    // error. The text points into group, so it is copied into the Keychain before group goes out
    // of scope.
    std::optional<Foundation::PropertyListValue> group = bundle.object(groupKey);
    const std::string* text = group ? group->as<std::string>() : nullptr;
    if (text == nullptr) Base::fatalError("Info.plist must give a value for " + std::string(groupKey));
    return Keychain(std::move(service), *text);
}

// Without an account this matches every item of the service in the group. reset() relies on that,
// so any call meant for one item must go through keychainQuery() instead.
Foundation::AnyDictionary Keychain::baseQuery() const {
    return {{Security::kSecClass, Security::kSecClassGenericPassword},
            {Security::kSecAttrService, service_},
            {Security::kSecAttrAccessGroup, accessGroup_}};
}

Foundation::AnyDictionary Keychain::keychainQuery(std::string_view key) const {
    Foundation::AnyDictionary query = baseQuery();
    query.set(Security::kSecAttrAccount, key);
    return query;
}

std::optional<Foundation::AnyDictionary> Keychain::readAttributes(std::string_view key) const {
    Foundation::AnyDictionary query = keychainQuery(key);
    query.set(Security::kSecMatchLimit, Security::kSecMatchLimitOne);
    // Asking for attributes and data together makes the result a dictionary that holds both; with
    // the data alone, the result would be bare bytes and the cast below would fail.
    query.set(Security::kSecReturnAttributes, true);
    query.set(Security::kSecReturnData, true);

    Foundation::AnyValue result;
    Security::OSStatus status = Security::SecItemCopyMatching(query, &result);
    switch (status) {
    case Security::errSecSuccess: {
        Foundation::AnyValue::Dictionary* attributes = result.as<Foundation::AnyValue::Dictionary>();
        if (attributes == nullptr || !attributes->hasOnlyStringKeys()) throw SecureStorageError::unexpectedData();
        return std::move(*attributes);
    }
    case Security::errSecItemNotFound:
        return std::nullopt;
    // Only reading stops the process on this status. save() reads first and so stops as well,
    // while deleteValue() and reset() throw it as an unhandled error.
    case Security::errSecMissingEntitlement:
        Base::fatalError(missingEntitlementMessage);
    default:
        throw SecureStorageError::unhandledError(status);
    }
}

std::optional<std::string> Keychain::readValue(std::string_view key) const {
    std::optional<Foundation::AnyDictionary> attributes = readAttributes(key);
    if (!attributes) return std::nullopt;
    const Foundation::AnyValue* value = attributes->find(Security::kSecValueData);
    const Foundation::Data* data = value != nullptr ? value->data() : nullptr;
    // Absent data, data of another type and bytes that are not UTF-8 all look like a missing item
    // to the caller. Failures of the keychain call itself still throw from readAttributes().
    if (data == nullptr || !Foundation::isValidUTF8(data->stringView())) return std::nullopt;
    return std::string(data->stringView());
}

void Keychain::save(std::string_view value, std::string_view key) const {
    // Checked before anything is written, so that whatever is saved here can be read back by
    // readValue().
    if (!Foundation::isValidUTF8(value)) throw SecureStorageError::unexpectedData();
    Foundation::Data bytes = Foundation::Data::fromString(value);

    Security::OSStatus status;
    if (readValue(key)) {
        // The accessibility is written on update too, so an item stored earlier with another
        // setting takes this one. After the first unlock following a restart, the item stays
        // readable while the device is locked.
        Foundation::AnyDictionary changes{{Security::kSecValueData, std::move(bytes)},
                                          {Security::kSecAttrAccessible, Security::kSecAttrAccessibleAfterFirstUnlock}};
        status = Security::SecItemUpdate(keychainQuery(key), changes);
    } else {
        Foundation::AnyDictionary attributes = keychainQuery(key);
        attributes.set(Security::kSecValueData, std::move(bytes));
        attributes.set(Security::kSecAttrAccessible, Security::kSecAttrAccessibleAfterFirstUnlock);
        // An add takes the identifying attributes and the content in one dictionary, where an
        // update keeps them apart. The null says that no result is wanted.
        status = Security::SecItemAdd(attributes, nullptr);
    }
    if (status != Security::errSecSuccess) throw SecureStorageError::unhandledError(status);
}

void Keychain::deleteValue(std::string_view key) const {
    Security::OSStatus status = Security::SecItemDelete(keychainQuery(key));
    // Deleting twice, or deleting a key that was never saved, ends normally because the item is
    // gone either way.
    if (status != Security::errSecSuccess && status != Security::errSecItemNotFound)
        throw SecureStorageError::unhandledError(status);
}

void Keychain::reset() const {
    Security::OSStatus status = Security::SecItemDelete(baseQuery());
    if (status != Security::errSecSuccess && status != Security::errSecItemNotFound)
        throw SecureStorageError::unhandledError(status);
}

} // namespace Core
