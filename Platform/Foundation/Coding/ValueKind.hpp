#pragma once

#include <cstdint>
#include <string_view>

namespace Foundation::detail {

// The kinds of coded value that the readers tell apart.
enum class ValueKind : std::uint8_t { null, boolean, number, text, data, date, array, dictionary };

// For messages: "a number", "null", "a dictionary".
std::string_view describe(ValueKind kind);

// The outcome of reading a value whose coded form depends on the format (data, dates).
enum class ReadResult : std::uint8_t { ok, mismatch, corrupted };

} // namespace Foundation::detail
