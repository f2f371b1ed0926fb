#pragma once

#include "Platform/Foundation/Coding/DecodingBackend.hpp"
#include "Platform/Foundation/Coding/DecodingFunctions.hpp"
#include "Platform/Foundation/Coding/GenericDecoding.hpp"
#include "Platform/Foundation/Coding/JSONNode.hpp"
#include "Platform/Foundation/Coding/VirtualNode.hpp"

namespace Foundation::detail {

// What a hand-written decode function asks of its containers: the value decoded by the
// templates over the JSON DOM itself when that is the input, so that nested keyed types, lists
// and optionals cost no virtual call per member; through the virtual interface otherwise.
template <class T>
T decodeAt(const DecodingBackend& backend, const NodeRef& value, const PathLink* path, int depth) {
    if (backend.format() == NodeFormat::jsonDOM) return decodeValue<T>(value.as<JSONNode>(), path, depth);
    return decodeValue<T>(VirtualNode(&backend, value), path, depth);
}

} // namespace Foundation::detail
