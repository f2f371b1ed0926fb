#pragma once

#include "Platform/Foundation/URLSession/HTTPHeaderFields.hpp"

#include <cstdint>

namespace Foundation {

// The settings a session gives every task. A session keeps its own copy.
struct URLSessionConfiguration {
    // Seconds a task may go without any bytes moving (connecting included) before it fails with
    // timedOut; a request's own, shorter timeoutInterval wins. 0 or less: no limit.
    double timeoutIntervalForRequest = 60.0;
    // Seconds a task may take in all (a week by default). 0 or less: no limit.
    double timeoutIntervalForResource = 7.0 * 24 * 60 * 60;
    // Most bytes a data task's body may hold, counted after a compressed body is decoded; a longer
    // body fails the task with dataLengthExceedsMaximum and what was read is dropped. 0 or less:
    // no limit.
    std::int64_t maximumDataLength = std::int64_t{64} << 20;
    // The same for a download task's file. Larger, because the body goes to disk rather than
    // memory; still bounded, so that a small compressed body cannot fill the disk.
    std::int64_t maximumDownloadLength = std::int64_t{1} << 30;
    // Sent with every request that does not set the same field itself.
    HTTPHeaderFields httpAdditionalHeaders;

    static URLSessionConfiguration default_() { return {}; }
};

} // namespace Foundation
