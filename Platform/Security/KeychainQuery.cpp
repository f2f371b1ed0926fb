/*
 * Reads a caller's dictionary into typed fields in one pass, after which the raw keys are not
 * needed again. fromDictionary gives up on the whole dictionary at the first bad entry, so a query
 * that exists has passed the rules of its use. matches then selects items, applied and makeItem
 * write the named fields into an item, and result shapes the answer from the return options.
 */
#include "Platform/Security/KeychainQuery.hpp"

#include "Platform/Security/SecItemConstants.hpp"

namespace Security {

namespace {

bool readText(const Foundation::AnyValue& value, std::optional<std::string>& into) {
    const std::string* text = value.string();
    if (text == nullptr) return false;
    into = *text;
    return true;
}

bool readFlag(const Foundation::AnyValue& value, bool& into) {
    std::optional<bool> flag = value.boolValue();
    if (!flag) return false;
    into = *flag;
    return true;
}

} // namespace

std::optional<KeychainQuery> KeychainQuery::fromDictionary(const Foundation::AnyDictionary& dictionary, Use use) {
    KeychainQuery query;
    bool hasClass = false;
    for (const auto& [key, value] : dictionary) {
        const std::string* name = key.string();
        if (name == nullptr) return std::nullopt;
        // Stays false when no branch takes the name, so an unknown key is refused just like a
        // value of the wrong kind.
        bool ok = false;
        if (*name == kSecClass) {
            const std::string* itemClass = value.string();
            // Among an update's changes even the right class is refused.
            ok = use != Use::changes && itemClass != nullptr && *itemClass == kSecClassGenericPassword;
            hasClass = ok;
        } else if (*name == kSecAttrService) {
            ok = readText(value, query.service);
        } else if (*name == kSecAttrAccessGroup) {
            ok = readText(value, query.accessGroup);
        } else if (*name == kSecAttrAccount) {
            ok = readText(value, query.account);
        } else if (*name == kSecAttrAccessible) {
            ok = readText(value, query.accessible);
        } else if (*name == kSecValueData) {
            const Foundation::Data* data = value.data();
            ok = use != Use::match && data != nullptr;
            if (ok) query.data = *data;
        } else if (*name == kSecMatchLimit) {
            const std::string* limit = value.string();
            ok = use == Use::match && limit != nullptr && (*limit == kSecMatchLimitOne || *limit == kSecMatchLimitAll);
            if (ok) query.matchAll = *limit == kSecMatchLimitAll;
        } else if (*name == kSecReturnAttributes) {
            ok = use != Use::changes && readFlag(value, query.returnAttributes);
        } else if (*name == kSecReturnData) {
            ok = use != Use::changes && readFlag(value, query.returnData);
        }
        if (!ok) return std::nullopt;
    }
    // Checked after the loop, since the class may stand anywhere in the dictionary.
    if (use != Use::changes && !hasClass) return std::nullopt;
    return query;
}

bool KeychainQuery::matches(const KeychainItem& item) const {
    // An item's accessible is optional too: one without it fails a query that names it.
    return (!service || *service == item.service) && (!accessGroup || *accessGroup == item.accessGroup) &&
           (!account || *account == item.account) && (!accessible || accessible == item.accessible);
}

KeychainItem KeychainQuery::makeItem() const {
    return applied(KeychainItem{});
}

KeychainItem KeychainQuery::applied(KeychainItem item) const {
    if (service) item.service = *service;
    if (accessGroup) item.accessGroup = *accessGroup;
    if (account) item.account = *account;
    if (accessible) item.accessible = *accessible;
    if (data) item.data = *data;
    return item;
}

Foundation::AnyValue KeychainQuery::result(std::span<const KeychainItem> items) const {
    if (!returnAttributes && !returnData) return nullptr;
    auto one = [this](const KeychainItem& item) -> Foundation::AnyValue {
        if (returnAttributes) return item.attributes(returnData);
        return item.data;
    };
    // front() needs at least one item. An add also ends here, because Use::add refuses the limit
    // key and matchAll keeps its false default.
    if (!matchAll) return one(items.front());
    Foundation::AnyValue::Array all;
    // With matchAll a single match still comes back as an array, of one element.
    all.reserve(items.size());
    for (const KeychainItem& item : items) all.push_back(one(item));
    return all;
}

} // namespace Security
