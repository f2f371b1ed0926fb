#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Keystash::UserDefaults {

// A preference key: the name under which a suite keeps a value. Key<T> also names the type kept
// under it, so that reads through it need no type argument; Key<> (Key<void>) names none, and
// every typed key converts to it. Equality and hashing use the raw value alone.
template <class Value = void>
struct Key {
    std::string rawValue;

    explicit Key(std::string_view rawValue) : rawValue(rawValue) {}

    // A typed key seen without its type.
    template <class Other>
        requires std::is_void_v<Value> && (!std::is_void_v<Other>)
    Key(const Key<Other>& typed) : rawValue(typed.rawValue) {}

    friend bool operator==(const Key&, const Key&) = default;
};

} // namespace Keystash::UserDefaults

template <class Value>
struct std::hash<Keystash::UserDefaults::Key<Value>> {
    std::size_t operator()(const Keystash::UserDefaults::Key<Value>& key) const noexcept {
        return std::hash<std::string>{}(key.rawValue);
    }
};
