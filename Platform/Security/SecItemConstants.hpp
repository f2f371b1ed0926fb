#pragma once

#include <string_view>

// Keys and values of keychain query and attribute dictionaries (Foundation::AnyDictionary with
// text keys). Only generic-password items exist here.
namespace Security {

inline constexpr std::string_view kSecClass = "class";
inline constexpr std::string_view kSecClassGenericPassword = "genericPassword";

// Text attributes; with class they identify an item.
inline constexpr std::string_view kSecAttrService = "service";
inline constexpr std::string_view kSecAttrAccessGroup = "accessGroup";
inline constexpr std::string_view kSecAttrAccount = "account";

// Text attribute: when the item may be read. Kept and returned; the store does not act on it.
inline constexpr std::string_view kSecAttrAccessible = "accessible";
inline constexpr std::string_view kSecAttrAccessibleAfterFirstUnlock = "afterFirstUnlock";
inline constexpr std::string_view kSecAttrAccessibleWhenUnlocked = "whenUnlocked";

// The item's secret, as Foundation::Data.
inline constexpr std::string_view kSecValueData = "valueData";

// Search and result options (SecItemCopyMatching, and SecItemAdd with a result).
inline constexpr std::string_view kSecMatchLimit = "matchLimit";
inline constexpr std::string_view kSecMatchLimitOne = "one";
inline constexpr std::string_view kSecMatchLimitAll = "all";
inline constexpr std::string_view kSecReturnAttributes = "returnAttributes";
inline constexpr std::string_view kSecReturnData = "returnData";

} // namespace Security
