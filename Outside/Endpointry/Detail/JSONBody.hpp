#pragma once

#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Coding/JSONEncoder.hpp"

namespace Endpointry::detail {

// An endpoint's JSON body; throws Foundation::EncodingError (text that is not UTF-8, say).
template <class T>
Foundation::Data jsonBody(const T& value) {
    return Foundation::JSONEncoder().encode(value);
}

} // namespace Endpointry::detail
