#pragma once

#include "Keystash/Sources/Keystash/StorableTraits.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The operations every storable value has (see StorableTraits for the storable types).
namespace Keystash {

// The value as one property-list XML value element, without declaration, envelope or added
// whitespace: "<true/>", "<integer>-128</integer>", "<real>0.10000000000000001</real>",
// "<string>a&lt;b</string>", "<data>AAH/</data>", "<date>2001-01-01T00:00:00Z</date>",
// "<array/>", "<dict><key>k</key><integer>1</integer></dict>".
template <UserDefaultsStorable T>
std::string storableXMLValue(const T& value) {
    std::string out;
    StorableTraits<T>::appendXMLValue(out, value);
    return out;
}

// The property-list object that a suite keeps for the value.
template <UserDefaultsStorable T>
Foundation::PropertyListValue storableValue(const T& value) {
    return StorableTraits<T>::storableValue(value);
}

// The value of an object read back from a suite, or absent when the object is not of the type.
// Nothing is parsed: a text never reads as a number.
template <ReadableUserDefaultsStorable T>
std::optional<T> fromStoredValue(const Foundation::PropertyListValue& object) {
    return StorableTraits<T>::fromStoredValue(object);
}

template <ReadableUserDefaultsStorable T>
std::optional<T> fromStoredValue(Foundation::PropertyListValue&& object) {
    return StorableTraits<T>::fromStoredValue(std::move(object));
}

// The text with "&", "<" and ">" escaped, in that order ("&lt;" becomes "&amp;lt;").
inline std::string xmlEscapedValue(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    detail::appendEscaped(out, text);
    return out;
}

// The name of a storable type as log messages give it: "Int64", "String", "Array<String>".
template <UserDefaultsStorable T>
std::string storableTypeName() {
    std::string out;
    StorableTraits<T>::appendTypeName(out);
    return out;
}

} // namespace Keystash
