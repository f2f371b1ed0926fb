/*
 * Lets callers read, write, remove and register user defaults entries by typed key in place of a
 * bare string. The functions are free and keep no state: the suite passed as the first argument
 * holds the entries and does the converting. The compiler deduces T from the key and nothing else
 * uses it, so a key's type puts no limit on which reader or writer may be called with it. Reads
 * take the suite as const, while writes, removal and registration need it mutable.
 */
#pragma once

#include "Keystash/Sources/Keystash/UserDefaults/Key.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/Foundation/UserDefaults/UserDefaults.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The platform suite's operations under a typed key: each passes the key's raw value on and
// answers what the suite answers (so the scalar reads give 0 or false for a missing value).
namespace Core {

// The value comes back untyped, so the caller has to check which kind of property list value it
// holds.
template <class T>
std::optional<Foundation::PropertyListValue> object(const Foundation::UserDefaults& defaults,
                                                    const Keystash::UserDefaults::Key<T>& key) {
    return defaults.object(key.rawValue);
}

// Absent removes the entry.
template <class T>
void set(Foundation::UserDefaults& defaults, std::optional<Foundation::PropertyListValue> value,
         const Keystash::UserDefaults::Key<T>& key) {
    defaults.set(std::move(value), key.rawValue);
}

// A bare std::nullopt converts equally well to the optional of either set overload and so does not
// compile; call removeObject to clear an entry.
template <class T>
void set(Foundation::UserDefaults& defaults, const std::optional<Foundation::URL>& url,
         const Keystash::UserDefaults::Key<T>& key) {
    defaults.set(url, key.rawValue);
}

template <class T>
void removeObject(Foundation::UserDefaults& defaults, const Keystash::UserDefaults::Key<T>& key) {
    defaults.removeObject(key.rawValue);
}

template <class T>
std::optional<std::string> string(const Foundation::UserDefaults& defaults, const Keystash::UserDefaults::Key<T>& key) {
    return defaults.string(key.rawValue);
}

template <class T>
std::optional<Foundation::UserDefaults::Array> array(const Foundation::UserDefaults& defaults,
                                                     const Keystash::UserDefaults::Key<T>& key) {
    return defaults.array(key.rawValue);
}

template <class T>
std::optional<Foundation::UserDefaults::Dictionary> dictionary(const Foundation::UserDefaults& defaults,
                                                               const Keystash::UserDefaults::Key<T>& key) {
    return defaults.dictionary(key.rawValue);
}

template <class T>
std::optional<Foundation::Data> data(const Foundation::UserDefaults& defaults, const Keystash::UserDefaults::Key<T>& key) {
    return defaults.data(key.rawValue);
}

template <class T>
std::optional<std::vector<std::string>> stringArray(const Foundation::UserDefaults& defaults,
                                                    const Keystash::UserDefaults::Key<T>& key) {
    return defaults.stringArray(key.rawValue);
}

// A stored 0 and a missing entry look the same here; ask object first when the difference matters.
template <class T>
std::int64_t integer(const Foundation::UserDefaults& defaults, const Keystash::UserDefaults::Key<T>& key) {
    return defaults.integer(key.rawValue);
}

// The trailing underscore is there because float is a C++ keyword, as are double, bool and
// register.
template <class T>
float float_(const Foundation::UserDefaults& defaults, const Keystash::UserDefaults::Key<T>& key) {
    return defaults.float_(key.rawValue);
}

template <class T>
double double_(const Foundation::UserDefaults& defaults, const Keystash::UserDefaults::Key<T>& key) {
    return defaults.double_(key.rawValue);
}

template <class T>
bool bool_(const Foundation::UserDefaults& defaults, const Keystash::UserDefaults::Key<T>& key) {
    return defaults.bool_(key.rawValue);
}

template <class T>
std::optional<Foundation::URL> url(const Foundation::UserDefaults& defaults, const Keystash::UserDefaults::Key<T>& key) {
    return defaults.url(key.rawValue);
}

// Registers each key's raw value with its value.
inline void register_(Foundation::UserDefaults& defaults,
                      const std::unordered_map<Keystash::UserDefaults::Key<>, Foundation::PropertyListValue>& values) {
    Foundation::UserDefaults::Dictionary registered;
    // Should two keys ever share a raw value, the one visited last wins, and the map's iteration
    // order is unspecified.
    for (const auto& [key, value] : values) registered.insert_or_assign(key.rawValue, value);
    defaults.register_(registered);
}

} // namespace Core
