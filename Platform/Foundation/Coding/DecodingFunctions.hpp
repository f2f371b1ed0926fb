#pragma once

#include "Platform/Foundation/Coding/NodeRef.hpp"
#include "Platform/Foundation/Coding/PathLink.hpp"

namespace Foundation::detail {

// Decodes a T from a format's value (defined in GenericDecoding.hpp). depth is the number of
// containers around the value.
template <class T, class Node>
T decodeValue(const Node& node, const PathLink* path, int depth);

class DecodingBackend;

// Decodes a T from a value of a backend, straight from the backend's value type where the
// containers know it (defined in DirectDecoding.hpp).
template <class T>
T decodeAt(const DecodingBackend& backend, const NodeRef& value, const PathLink* path, int depth);

} // namespace Foundation::detail
