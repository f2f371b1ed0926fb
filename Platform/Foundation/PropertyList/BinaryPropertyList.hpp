#pragma once

#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/PropertyList/PropertyListError.hpp"
#include "Platform/Foundation/PropertyList/PropertyListValue.hpp"

#include <cstdint>
#include <span>

namespace Foundation {

// The binary property-list form ("bplist00"). Integers take the smallest width that holds them
// (an unsigned value above Int64's range takes the 16-byte form), Float is written as a 4-byte
// real and reads back as Float, text is ASCII or UTF-16. The reader checks every offset, length
// and reference against the data, and throws PropertyListError saying what was wrong. Objects
// referenced more than once are read (each reference gets its own copy); refused are cycles,
// nesting deeper than maximumDepth, and shared objects whose copies would take far more memory
// than the data (the larger of 64 MiB and 64 bytes per byte of data). Integers read back as Int64
// when they fit it, as UInt64 otherwise.
class BinaryPropertyList {
public:
    static Data encode(const PropertyListValue& value);
    static PropertyListValue decode(std::span<const std::uint8_t> bytes);

    static bool hasBinaryHeader(std::span<const std::uint8_t> bytes);

    static constexpr int maximumDepth = 512;
};

} // namespace Foundation
