#pragma once

#include "Platform/Foundation/Coding/PathLink.hpp"

namespace Foundation::detail {

// Writes value with a format's writer (defined in GenericEncoding.hpp). depth is the number of
// containers around the value.
template <class T, class Writer>
void encodeValue(const T& value, Writer& writer, const PathLink* path, int depth);

} // namespace Foundation::detail
