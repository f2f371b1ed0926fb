#pragma once

#include "Outside/Endpointry/HttpResponse.hpp"

#include <functional>

namespace Endpointry {

// Sees each raw answer before the client interprets it, and hands back the result the client goes
// on with (the same one, or another), exactly once, on any thread and possibly later. Called on
// the URL session's queue. Answers that are not HTTP pass it by.
class HttpResponseHandler {
public:
    using Completion = std::function<void(HttpResponseResult)>;

    virtual ~HttpResponseHandler() = default;

    virtual void handleResponse(HttpResponseResult response, Completion completion) = 0;

protected:
    HttpResponseHandler() = default;
    HttpResponseHandler(const HttpResponseHandler&) = default;
    HttpResponseHandler& operator=(const HttpResponseHandler&) = default;
};

} // namespace Endpointry
