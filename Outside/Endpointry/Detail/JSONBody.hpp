#pragma once

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/JSONEncoder.hpp"

namespace Endpointry::Detail {

// An endpoint's JSON body; throws Foundation::EncodingError (text that is not UTF-8, say).
template <class T>
Foundation::Data jsonBody(const T& value) {
    return Foundation::JSONEncoder().encode(value);
}

} // namespace Endpointry::Detail
