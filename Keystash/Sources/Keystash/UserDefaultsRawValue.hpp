#pragma once

#include "Keystash/Sources/Keystash/UserDefaultsStorable.hpp"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Keystash {

namespace detail {
template <class T>
concept HasRawValue = requires(const T& value) { value.rawValue(); };

template <class T>
using RawValueOf = std::remove_cvref_t<decltype(std::declval<const T&>().rawValue())>;

// A raw value given as a text view is read back as an owned text.
template <class Raw>
struct StoredRawValueOf {
    using type = Raw;
};
template <>
struct StoredRawValueOf<std::string_view> {
    using type = std::string;
};
} // namespace detail

// The type a raw-value type's raw value is read back as.
template <class T>
using StoredRawValue = typename detail::StoredRawValueOf<detail::RawValueOf<T>>::type;

// A type kept as its raw value: `rawValue()` gives a storable value and
// `static std::optional<T> fromRawValue(raw)` makes the value back, absent for a raw value that
// names none. A storable type is never a raw-value type, so the two kinds of overloads never meet.
template <class T>
concept UserDefaultsRawValue = (!UserDefaultsStorable<T>) && detail::HasRawValue<T> &&
                               UserDefaultsStorable<detail::RawValueOf<T>> &&
                               ReadableUserDefaultsStorable<StoredRawValue<T>> &&
                               requires(const StoredRawValue<T>& raw) {
                                   { T::fromRawValue(raw) } -> std::same_as<std::optional<T>>;
                               };

} // namespace Keystash
