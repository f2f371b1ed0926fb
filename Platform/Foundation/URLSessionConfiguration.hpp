#pragma once

#include "Platform/Foundation/HTTPHeaderFields.hpp"

namespace Foundation {

// The settings a session gives every task. A session keeps its own copy.
struct URLSessionConfiguration {
    // Seconds a task may go without any bytes moving (connecting included) before it fails with
    // timedOut; a request's own, shorter timeoutInterval wins. 0 or less: no limit.
    double timeoutIntervalForRequest = 60.0;
    // Seconds a task may take in all (a week by default). 0 or less: no limit.
    double timeoutIntervalForResource = 7.0 * 24 * 60 * 60;
    // Sent with every request that does not set the same field itself.
    HTTPHeaderFields httpAdditionalHeaders;

    static URLSessionConfiguration default_() { return {}; }
};

} // namespace Foundation
