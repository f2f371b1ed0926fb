/*
 * Sorts C++ types at compile time by how they are coded: as a primitive, by hand-written
 * functions, through a key table, as a raw value, or as an optional, vector or text-keyed map of
 * such types. The traits and concepts recognise one form each; encodable and decodable combine
 * them and recurse into element types. codingTypeName supplies the name that error messages use
 * for a type.
 */
#pragma once

#include "Platform/Base/TypeName.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Foundation {
// Declarations are enough here, since the concepts below use the coders only by reference.
class Encoder;
class Decoder;
} // namespace Foundation

namespace Foundation::detail {

// Integers coded as numbers; the character types are not numbers.
template <class T>
concept CodingInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                        !std::same_as<T, char32_t>;

// Written as text (decoded only into std::string).
template <class T>
concept TextLike = std::same_as<T, std::string> || std::same_as<T, std::string_view> ||
                   std::same_as<std::decay_t<T>, const char*> || std::same_as<std::decay_t<T>, char*>;

template <class T>
inline constexpr bool isOptional = false;
// Matches the bare type only: const std::optional<int> is not recognised, so qualifiers have to be
// stripped before asking.
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool isVector = false;
template <class T, class A>
inline constexpr bool isVector<std::vector<T, A>> = true;

// Maps with text keys are keyed values.
template <class T>
inline constexpr bool isTextMap = false;
// The key must be exactly std::string; comparator and allocator are free, so a map with a
// transparent comparator still counts.
template <class V, class C, class A>
inline constexpr bool isTextMap<std::map<std::string, V, C, A>> = true;
template <class V, class H, class E, class A>
inline constexpr bool isTextMap<std::unordered_map<std::string, V, H, E, A>> = true;

// A type that lists its coding keys.
template <class T>
concept KeyedCodable = requires { T::codingKeys; } && isCodingKeys<std::remove_cvref_t<decltype(T::codingKeys)>>;

// A type whose coded form is written by hand.
template <class T>
concept HandEncodable = requires(const T& value, Encoder& encoder) { value.encode(encoder); };
// The result must be exactly T. A derived type that merely inherits its base's decode does not
// qualify, because the call yields the base.
template <class T>
concept HandDecodable = requires(Decoder& decoder) {
    { T::decode(decoder) } -> std::same_as<T>;
};

// A raw-value type that opts in to being coded as its raw value:
//     static constexpr bool codesAsRawValue = true;
template <class T>
concept RawValueCodable = requires(const T& value) {
    // The nested requires tests the value. Without it the line would only ask whether the member
    // exists, and a type that sets it to false would opt in too.
    requires T::codesAsRawValue;
    value.rawValue();
};

// Strips const and reference, so a rawValue() returning const std::string& gives std::string.
template <class T>
using RawValueOf = std::remove_cvref_t<decltype(std::declval<const T&>().rawValue())>;

// Decoded by building the value, not by filling a default-constructed one.
template <class T>
inline constexpr bool decodesByValue =
    HandDecodable<T> || RawValueCodable<T> || std::same_as<T, URL> || std::is_arithmetic_v<T>;

// Includes the text types that cannot be decoded, such as std::string_view, so decodable has to
// turn those away before it asks this.
template <class T>
inline constexpr bool isPrimitive = std::same_as<T, bool> || CodingInteger<T> || std::floating_point<T> ||
                                    TextLike<T> || std::same_as<T, Data> || std::same_as<T, Date> ||
                                    std::same_as<T, URL>;

// Containers are as encodable as what they hold: std::vector<std::optional<int>> leads to
// std::optional<int>, then to int, and gives true.
template <class T>
constexpr bool encodable() {
    using U = std::remove_cvref_t<T>;
    // Arrays are settled here and go no further. A literal of type const char(&)[4] becomes
    // char[4], then char, and is accepted as text; int[3] is refused.
    if constexpr (std::is_array_v<U>) return std::same_as<std::remove_cv_t<std::remove_extent_t<U>>, char>;
    else if constexpr (isPrimitive<U> || HandEncodable<U> || KeyedCodable<U> || RawValueCodable<U>) return true;
    else if constexpr (isOptional<U> || isVector<U>) return encodable<typename U::value_type>();
    else if constexpr (isTextMap<U>) return encodable<typename U::mapped_type>();
    else return false;
}

// Unlike encodable, this does not strip qualifiers, so const int is refused while int is accepted.
template <class T>
constexpr bool decodable() {
    // Views and pointers do not own their text, and a const value cannot be filled. The test has
    // to come first because isPrimitive accepts several of these. Through the recursion,
    // std::vector<std::string_view> is refused as well.
    if constexpr (std::same_as<T, std::string_view> || std::is_pointer_v<T> || std::is_const_v<T>) return false;
    else if constexpr (isPrimitive<T> || HandDecodable<T> || KeyedCodable<T> || RawValueCodable<T>) return true;
    else if constexpr (isOptional<T> || isVector<T>) return decodable<typename T::value_type>();
    else if constexpr (isTextMap<T>) return decodable<typename T::mapped_type>();
    else return false;
}

// The names in messages: the platform's for the basic types, the C++ name for the others.
template <class T>
constexpr std::string_view codingTypeName() {
    // An optional takes the name of what it holds, so std::optional<std::vector<int>> is reported
    // as "Array".
    if constexpr (std::same_as<T, bool>) return "Bool";
    else if constexpr (CodingInteger<T>) {
        constexpr std::string_view signedNames[] = {"Int8", "Int16", "Int32", "Int64"};
        constexpr std::string_view unsignedNames[] = {"UInt8", "UInt16", "UInt32", "UInt64"};
        // The name follows the width, not the spelling: a two-byte integer gets index 1, "Int16"
        // or "UInt16", and any two signed eight-byte types both read "Int64".
        constexpr std::size_t index = sizeof(T) == 1 ? 0 : sizeof(T) == 2 ? 1 : sizeof(T) == 4 ? 2 : 3;
        return std::is_signed_v<T> ? signedNames[index] : unsignedNames[index];
    } else if constexpr (std::same_as<T, float>) return "Float";
    else if constexpr (std::floating_point<T>) return "Double";
    else if constexpr (TextLike<T>) return "String";
    else if constexpr (std::same_as<T, Data>) return "Data";
    else if constexpr (std::same_as<T, Date>) return "Date";
    else if constexpr (std::same_as<T, URL>) return "URL";
    else if constexpr (isOptional<T>) return codingTypeName<typename T::value_type>();
    else if constexpr (isVector<T>) return "Array";
    else if constexpr (isTextMap<T>) return "Dictionary";
    else return Base::typeName<T>();
}

} // namespace Foundation::detail
