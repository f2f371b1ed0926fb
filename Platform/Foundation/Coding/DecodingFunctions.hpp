#pragma once

#include "Platform/Foundation/Coding/PathLink.hpp"

namespace Foundation::codingDetail {

// Decodes a T from a format's value (defined in GenericDecoding.hpp). depth is the number of
// containers around the value.
template <class T, class Node>
T decodeValue(const Node& node, const PathLink* path, int depth);

} // namespace Foundation::codingDetail
