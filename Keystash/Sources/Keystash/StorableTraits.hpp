/*
 * Tells at compile time, type by type, how a value becomes an XML fragment or a property-list
 * object and how it is read back from one. The primary template turns a type down; the
 * specialisations opt in booleans, integers, floating-point numbers, text, data, dates, and
 * vectors and string-keyed maps of these. The container forms hand each element to that element's
 * own traits, so nesting works to any depth and a container is readable just when its innermost
 * element is. The traits hold no state; a failed read is reported as an absent value.
 */
#pragma once

#include "Keystash/Sources/Keystash/Detail/FragmentWriting.hpp"
#include "Keystash/Sources/Keystash/Detail/NumberConversion.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Values/Date.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Keystash {

// The element concept below only compares types with this one, so a declaration is enough.
class AnyUserDefaultsStorable;

// What a suite keeps of a storable type, and how. A specialisation gives:
//   isStorable, isReadable        the type is storable; it can be made back from a stored object
//   appendXMLValue(out, value)    the property-list XML value fragment
//   storableValue(value)          the property-list object handed to a suite
//   fromStoredValue(object)       the value, or absent when the object is not of the type
//                                 (readable types only; an rvalue overload may move out of it)
//   appendTypeName(out)           the platform's name of the type, for log messages
// Text views are storable but not readable: a view cannot outlive the object it would read.
template <class T>
struct StorableTraits {
    // With these defaults the concepts are simply false for an unlisted type, so overload
    // resolution passes it over instead of stopping with an error.
    static constexpr bool isStorable = false;
    static constexpr bool isReadable = false;
};

template <class T>
concept UserDefaultsStorable = StorableTraits<T>::isStorable;

// Built on UserDefaultsStorable so that it subsumes it: of two overloads that differ only in these
// constraints, the readable one is chosen without ambiguity.
template <class T>
concept ReadableUserDefaultsStorable = UserDefaultsStorable<T> && StorableTraits<T>::isReadable;

namespace detail {
// Arrays and dictionaries hold elements of one storable type; the type-erased storable is none.
template <class T>
concept StorableElement = UserDefaultsStorable<T> && !std::same_as<T, AnyUserDefaultsStorable>;

// Admits maps in ascending string order only; a map sorted by std::greater is not storable.
template <class T>
concept TextComparator = std::same_as<T, std::less<std::string>> || std::same_as<T, std::less<>>;

// The element of a container, moved when the container was given as an rvalue.
template <class Container, class Element>
constexpr decltype(auto) forwardLike(Element& element) {
    // Container has to be passed explicitly, as the type deduced for a forwarding reference: a
    // reference type for an lvalue, a plain type for an rvalue. The const reference returned for
    // lvalues selects the copying overload of fromStoredValue and protects the source from being
    // moved from.
    if constexpr (std::is_lvalue_reference_v<Container>) return static_cast<const Element&>(element);
    else return std::move(element);
}
} // namespace detail

template <>
struct StorableTraits<bool> {
    static constexpr bool isStorable = true;
    static constexpr bool isReadable = true;
    static void appendXMLValue(std::string& out, bool value) { detail::appendBoolean(out, value); }
    static Foundation::PropertyListValue storableValue(bool value) { return value; }
    // Only a stored boolean is accepted: a stored integer 1 reads as absent, not as true.
    static std::optional<bool> fromStoredValue(const Foundation::PropertyListValue& object) {
        if (const bool* flag = object.as<bool>()) return *flag;
        return std::nullopt;
    }
    static void appendTypeName(std::string& out) { out.append("Bool"); }
};

template <class T>
    requires detail::StorableInteger<T>
struct StorableTraits<T> {
    static constexpr bool isStorable = true;
    static constexpr bool isReadable = true;
    static void appendXMLValue(std::string& out, T value) {
        // Widening to exactly 64 bits picks one of the two writers. An int passed as it is would
        // convert equally well to either, and the call would be ambiguous.
        if constexpr (std::is_signed_v<T>) detail::appendInteger(out, static_cast<std::int64_t>(value));
        else detail::appendInteger(out, static_cast<std::uint64_t>(value));
    }
    static Foundation::PropertyListValue storableValue(T value) { return value; }
    static std::optional<T> fromStoredValue(const Foundation::PropertyListValue& object) {
        // Out-of-range numbers read as absent instead of wrapping. For std::uint8_t the limit for
        // reals is 2 to the power 8, exclusive, so 255.0 reads as 255 while 256.0 and -1 are
        // refused.
        return detail::integerFromStoredValue<T>(object);
    }
    static void appendTypeName(std::string& out) {
        out.append(std::is_signed_v<T> ? "Int" : "UInt");
        // The name follows signedness and size, not the C++ spelling, so two distinct 8-byte
        // signed types are both "Int64".
        out.append(sizeof(T) == 1 ? "8" : sizeof(T) == 2 ? "16" : sizeof(T) == 4 ? "32" : "64");
    }
};

// long double is left out: the writer takes a double, which could round it.
template <class T>
    requires std::same_as<T, float> || std::same_as<T, double>
struct StorableTraits<T> {
    static constexpr bool isStorable = true;
    static constexpr bool isReadable = true;
    static void appendXMLValue(std::string& out, T value) { detail::appendReal(out, static_cast<double>(value)); }
    static Foundation::PropertyListValue storableValue(T value) { return value; }
    static std::optional<T> fromStoredValue(const Foundation::PropertyListValue& object) {
        // Integers are accepted when the conversion is exact. A stored 16777217 becomes 16777216
        // as a float, so it reads as absent there, but as a double it is kept.
        return detail::realFromStoredValue<T>(object);
    }
    static void appendTypeName(std::string& out) { out.append(std::same_as<T, float> ? "Float" : "Double"); }
};

template <>
struct StorableTraits<std::string> {
    static constexpr bool isStorable = true;
    static constexpr bool isReadable = true;
    static void appendXMLValue(std::string& out, const std::string& value) { detail::appendString(out, value); }
    static Foundation::PropertyListValue storableValue(const std::string& value) { return value; }
    static std::optional<std::string> fromStoredValue(const Foundation::PropertyListValue& object) {
        if (const auto* text = object.as<std::string>()) return *text;
        return std::nullopt;
    }
    // Takes the text out of an object that is about to go away, which saves a copy. The object
    // still holds a string afterwards, but its content is unspecified.
    static std::optional<std::string> fromStoredValue(Foundation::PropertyListValue&& object) {
        if (auto* text = object.as<std::string>()) return std::move(*text);
        return std::nullopt;
    }
    static void appendTypeName(std::string& out) { out.append("String"); }
};

template <>
struct StorableTraits<std::string_view> {
    static constexpr bool isStorable = true;
    // This carries over to containers: a vector of text views can be written but has no
    // fromStoredValue.
    static constexpr bool isReadable = false;
    static void appendXMLValue(std::string& out, std::string_view value) { detail::appendString(out, value); }
    static Foundation::PropertyListValue storableValue(std::string_view value) { return value; }
    static void appendTypeName(std::string& out) { out.append("Substring"); }
};

template <>
struct StorableTraits<Foundation::Data> {
    static constexpr bool isStorable = true;
    static constexpr bool isReadable = true;
    static void appendXMLValue(std::string& out, const Foundation::Data& value) { detail::appendData(out, value); }
    static Foundation::PropertyListValue storableValue(const Foundation::Data& value) { return value; }
    static std::optional<Foundation::Data> fromStoredValue(const Foundation::PropertyListValue& object) {
        if (const auto* data = object.as<Foundation::Data>()) return *data;
        return std::nullopt;
    }
    // Chosen for rvalue objects, as with strings, so that a large block of bytes need not be
    // copied.
    static std::optional<Foundation::Data> fromStoredValue(Foundation::PropertyListValue&& object) {
        if (auto* data = object.as<Foundation::Data>()) return std::move(*data);
        return std::nullopt;
    }
    static void appendTypeName(std::string& out) { out.append("Data"); }
};

template <>
struct StorableTraits<Foundation::Date> {
    static constexpr bool isStorable = true;
    static constexpr bool isReadable = true;
    static void appendXMLValue(std::string& out, Foundation::Date value) { detail::appendDate(out, value); }
    static Foundation::PropertyListValue storableValue(Foundation::Date value) { return value; }
    // One overload is enough here, since a const reference also binds to the rvalue elements that
    // the container readers pass on.
    static std::optional<Foundation::Date> fromStoredValue(const Foundation::PropertyListValue& object) {
        if (const auto* date = object.as<Foundation::Date>()) return *date;
        return std::nullopt;
    }
    static void appendTypeName(std::string& out) { out.append("Date"); }
};

template <detail::StorableElement Element, class Allocator>
struct StorableTraits<std::vector<Element, Allocator>> {
    using Value = std::vector<Element, Allocator>;
    using ElementTraits = StorableTraits<Element>;

    static constexpr bool isStorable = true;
    static constexpr bool isReadable = ElementTraits::isReadable;

    static void appendXMLValue(std::string& out, const Value& value) {
        if (value.empty()) {
            out.append("<array/>");
            return;
        }
        out.append("<array>");
        // The const reference also suits std::vector<bool>, whose elements come as temporaries and
        // not as references to a stored bool.
        for (const auto& element : value) ElementTraits::appendXMLValue(out, element);
        out.append("</array>");
    }
    static Foundation::PropertyListValue storableValue(const Value& value) {
        Foundation::PropertyListValue::Array array;
        array.reserve(value.size());
        for (const auto& element : value) array.push_back(ElementTraits::storableValue(element));
        return array;
    }
    // One body serves both lvalue and rvalue objects. The first constraint is needed because a
    // bare forwarding reference would accept any type; the second removes the function for
    // elements whose traits have no reader to call.
    template <class Object>
        requires std::same_as<std::remove_cvref_t<Object>, Foundation::PropertyListValue>
    static std::optional<Value> fromStoredValue(Object&& object)
        requires isReadable
    {
        auto* array = object.template as<Foundation::PropertyListValue::Array>();
        if (array == nullptr) return std::nullopt;
        Value result;
        result.reserve(array->size());
        for (auto& element : *array) {
            // Moves the elements out of an object given as an rvalue, copies them otherwise.
            auto converted = ElementTraits::fromStoredValue(detail::forwardLike<Object>(element));
            // Reading is all or nothing: an array of 1 and "a" read as integers gives absent, not
            // a vector holding just 1. With an rvalue object, earlier elements may already have
            // been moved out by then, so the caller can't count on its content after a failure.
            if (!converted) return std::nullopt;
            result.push_back(std::move(*converted));
        }
        return result;
    }
    // Nested types are spelled from the outside in, so a vector of vectors of double gives
    // "Array<Array<Double>>".
    static void appendTypeName(std::string& out) {
        out.append("Array<");
        ElementTraits::appendTypeName(out);
        out.append(">");
    }
};

template <detail::StorableElement Element, detail::TextComparator Compare, class Allocator>
struct StorableTraits<std::map<std::string, Element, Compare, Allocator>> {
    using Value = std::map<std::string, Element, Compare, Allocator>;
    using ElementTraits = StorableTraits<Element>;

    static constexpr bool isStorable = true;
    static constexpr bool isReadable = ElementTraits::isReadable;

    static void appendXMLValue(std::string& out, const Value& value) {
        if (value.empty()) {
            out.append("<dict/>");
            return;
        }
        out.append("<dict>");
        for (const auto& [key, element] : value) {
            out.append("<key>");
            // Element text is escaped by the element's traits, but the key is written here and
            // needs its own call.
            detail::appendEscaped(out, key);
            out.append("</key>");
            ElementTraits::appendXMLValue(out, element);
        }
        out.append("</dict>");
    }
    static Foundation::PropertyListValue storableValue(const Value& value) {
        Foundation::PropertyListValue::Dictionary dictionary;
        // The map is walked in ascending key order, so the end is the natural hint for each
        // insertion. A hint affects only the speed, not which entries result.
        for (const auto& [key, element] : value) dictionary.emplace_hint(dictionary.end(), key, ElementTraits::storableValue(element));
        return dictionary;
    }
    template <class Object>
        requires std::same_as<std::remove_cvref_t<Object>, Foundation::PropertyListValue>
    static std::optional<Value> fromStoredValue(Object&& object)
        requires isReadable
    {
        auto* dictionary = object.template as<Foundation::PropertyListValue::Dictionary>();
        if (dictionary == nullptr) return std::nullopt;
        Value result;
        for (auto& [key, element] : *dictionary) {
            // Only the element is moved out of an rvalue object; the key is passed on as an lvalue
            // below and therefore copied.
            auto converted = ElementTraits::fromStoredValue(detail::forwardLike<Object>(element));
            // As with arrays, one element of the wrong type makes the whole dictionary absent.
            if (!converted) return std::nullopt;
            result.emplace_hint(result.end(), key, std::move(*converted));
        }
        return result;
    }
    // The key type is fixed, so only the element's name varies: a map of vectors of bool gives
    // "Dictionary<String, Array<Bool>>".
    static void appendTypeName(std::string& out) {
        out.append("Dictionary<String, ");
        ElementTraits::appendTypeName(out);
        out.append(">");
    }
};

} // namespace Keystash
