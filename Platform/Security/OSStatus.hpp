#pragma once

#include <cstdint>

namespace Security {

// The result code of every keychain call.
using OSStatus = std::int32_t;

inline constexpr OSStatus errSecSuccess = 0;
// The query, an attribute or a value has the wrong kind, or a key is not allowed in this call.
inline constexpr OSStatus errSecParam = -50;
// No keychain service is reachable (no session bus, no Secret Service on it).
inline constexpr OSStatus errSecNotAvailable = -25291;
inline constexpr OSStatus errSecDuplicateItem = -25299;
inline constexpr OSStatus errSecItemNotFound = -25300;
// The keychain is locked and could not be unlocked without a person.
inline constexpr OSStatus errSecInteractionNotAllowed = -25308;
inline constexpr OSStatus errSecMissingEntitlement = -34018;

} // namespace Security
