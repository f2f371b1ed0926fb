#pragma once

namespace Endpointry {

// The handle of a request in flight. Only cancel() ends it: dropping the last handle does not.
// A cancelled request still completes once, with the cancelled URL error, unless it had already
// completed.
class Request {
public:
    virtual ~Request() = default;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    virtual void cancel() = 0;

protected:
    Request() = default;
};

} // namespace Endpointry
