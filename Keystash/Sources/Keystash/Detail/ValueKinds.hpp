#pragma once

#include "Keystash/Sources/Keystash/UserDefaultsRawValue.hpp"
#include "Keystash/Sources/Keystash/UserDefaultsStorable.hpp"
#include "Platform/Foundation/Coding/Codable.hpp"

#include <concepts>
#include <optional>
#include <type_traits>

// How the typed operations pick the value type from an explicit type argument and a key's type.
namespace Keystash::detail {

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

// Reads: the explicit type, else the key's. Written as a non-deduced context on purpose.
template <class T, class KeyValue>
using ResolvedValue = std::type_identity_t<std::conditional_t<std::is_void_v<T>, KeyValue, T>>;

// A typed key is read as its own type only; an untyped key needs the type argument.
template <class T, class KeyValue>
concept ResolvesValue = !std::is_void_v<ResolvedValue<T, KeyValue>> &&
                        (std::is_void_v<T> || std::is_void_v<KeyValue> || std::same_as<T, KeyValue>);

// Writes: a typed key takes any value that converts to its type; an untyped key the value's type.
template <class V, class KeyValue>
using WrittenValue = std::conditional_t<std::is_void_v<KeyValue>, V, KeyValue>;

template <class V, class KeyValue>
concept WritesWith = std::is_void_v<KeyValue> || std::convertible_to<const V&, KeyValue>;

// The value in the type the key names, converted only when it has another type.
template <class KeyValue, class V>
decltype(auto) asWritten(const V& value) {
    if constexpr (std::is_void_v<KeyValue> || std::same_as<V, KeyValue>) return (value);
    else return KeyValue(value);
}

// Kept without coding: read back from a stored object, or only written.
template <class T>
concept ReadableKind = ReadableUserDefaultsStorable<T> || UserDefaultsRawValue<T>;
template <class T>
concept WritableKind = UserDefaultsStorable<T> || UserDefaultsRawValue<T>;

// A key of type KeyValue fits a property or override whose value is Value (or absent-or-Value).
template <class KeyValue, class Value>
inline constexpr bool keyFits = std::is_void_v<KeyValue> || std::same_as<KeyValue, Value>;
template <class KeyValue, class Inner>
inline constexpr bool keyFits<KeyValue, std::optional<Inner>> =
    std::is_void_v<KeyValue> || std::same_as<KeyValue, std::optional<Inner>> || std::same_as<KeyValue, Inner>;

} // namespace Keystash::detail
