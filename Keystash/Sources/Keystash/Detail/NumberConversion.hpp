#pragma once

#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

// Which stored numbers a numeric type accepts: any number object whose value the type holds
// exactly (3.0 reads as an integer 3, 300 is no Int8, 0.1 is no Float unless it was a Float's
// value). Booleans are not numbers here, and numbers are not booleans.
namespace Keystash::detail {

template <class T>
concept StorableInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                          !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> &&
                          !std::same_as<T, char32_t>;

template <StorableInteger T>
std::optional<T> integerFromReal(double value) {
    if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    // The bounds are powers of two, so they are exact doubles.
    constexpr int digits = std::numeric_limits<T>::digits;
    const double upper = std::ldexp(1.0, digits);
    const double lower = std::is_signed_v<T> ? -upper : 0.0;
    if (value < lower || value >= upper) return std::nullopt;
    return static_cast<T>(value);
}

template <StorableInteger T>
std::optional<T> integerFromStoredValue(const Foundation::PropertyListValue& object) {
    if (const auto* number = object.as<std::int64_t>()) {
        if (std::in_range<T>(*number)) return static_cast<T>(*number);
    } else if (const auto* unsignedNumber = object.as<std::uint64_t>()) {
        if (std::in_range<T>(*unsignedNumber)) return static_cast<T>(*unsignedNumber);
    } else if (const auto* real = object.as<double>()) {
        return integerFromReal<T>(*real);
    } else if (const auto* single = object.as<float>()) {
        return integerFromReal<T>(static_cast<double>(*single));
    }
    return std::nullopt;
}

template <std::floating_point T>
std::optional<T> realFromDouble(double value) {
    if constexpr (std::same_as<T, double>) {
        return value;
    } else {
        if (std::isnan(value)) return std::numeric_limits<T>::quiet_NaN();
        if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
            return std::nullopt;
        }
        const T narrowed = static_cast<T>(value);
        if (static_cast<double>(narrowed) != value) return std::nullopt;
        return narrowed;
    }
}

template <std::floating_point T, class Integer>
std::optional<T> realFromInteger(Integer value) {
    // long double holds every 64-bit integer exactly, so the comparison sees any rounding.
    const T converted = static_cast<T>(value);
    if (static_cast<long double>(converted) != static_cast<long double>(value)) return std::nullopt;
    return converted;
}

template <std::floating_point T>
std::optional<T> realFromStoredValue(const Foundation::PropertyListValue& object) {
    if (const auto* real = object.as<double>()) return realFromDouble<T>(*real);
    if (const auto* single = object.as<float>()) return static_cast<T>(*single);
    if (const auto* number = object.as<std::int64_t>()) return realFromInteger<T>(*number);
    if (const auto* unsignedNumber = object.as<std::uint64_t>()) return realFromInteger<T>(*unsignedNumber);
    return std::nullopt;
}

} // namespace Keystash::detail
