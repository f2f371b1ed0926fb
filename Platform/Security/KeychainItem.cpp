/*
 * Turns a stored item into the dictionary a caller receives, under the same keys that queries use.
 */
#include "Platform/Security/KeychainItem.hpp"

#include "Platform/Security/SecItemConstants.hpp"

namespace Security {

Foundation::AnyDictionary KeychainItem::attributes(bool includeData) const {
    Foundation::AnyDictionary result;
    result.reserve(6);
    result.set(kSecClass, kSecClassGenericPassword);
    result.set(kSecAttrService, service);
    result.set(kSecAttrAccessGroup, accessGroup);
    result.set(kSecAttrAccount, account);
    if (accessible) result.set(kSecAttrAccessible, *accessible);
    // The secret leaves the item only on request; KeychainQuery::result passes its returnData
    // here.
    if (includeData) result.set(kSecValueData, data);
    return result;
}

} // namespace Security
