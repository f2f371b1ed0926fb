#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Foundation/URLSession/HTTPURLResponse.hpp"
#include "Platform/Foundation/Values/Data.hpp"

#include <memory>

namespace Endpointry {

// An answer as it came off the wire, before its body is decoded: the bytes and the HTTP response.
struct HttpResponse {
    Foundation::Data body{};
    std::shared_ptr<const Foundation::HTTPURLResponse> response{};
};

// What a response handler sees of one request: the raw answer, or the error that stood in its way.
using HttpResponseResult = Base::Result<HttpResponse, Base::AnyError>;

} // namespace Endpointry
