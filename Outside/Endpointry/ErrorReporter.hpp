#pragma once

#include "Outside/Endpointry/NetworkError.hpp"

#include <string_view>

namespace Endpointry {

// Told of every failed request except a cancelled one, before its handler is called: on the URL
// session's queue, or on the sending thread for a request that could not be sent. The request is
// named by its method and path ("GET /me"), or by its endpoint type when its body could not be
// encoded: never by header fields, query or body.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;

    virtual void report(const NetworkError& error, std::string_view request) = 0;

protected:
    ErrorReporter() = default;
    ErrorReporter(const ErrorReporter&) = default;
    ErrorReporter& operator=(const ErrorReporter&) = default;
};

} // namespace Endpointry
