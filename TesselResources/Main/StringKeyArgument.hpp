#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace TesselResources {

// The kind of one format argument of a string key: a text (for "%@") or a signed 64-bit integer.
enum class StringKeyArgument : std::uint8_t { text, integer };

inline constexpr StringKeyArgument Text = StringKeyArgument::text;
inline constexpr StringKeyArgument Integer = StringKeyArgument::integer;

// What an accessor takes for an argument of that kind.
template <StringKeyArgument Kind>
using StringKeyParameter = std::conditional_t<Kind == StringKeyArgument::text, std::string_view, std::int64_t>;

} // namespace TesselResources
