#pragma once

#include <memory>

namespace Foundation {

class URLSessionExchange;

// What carries a session's requests: libcurl by default, a fake in tests
// (Foundation::Testing::FakeURLSession). The session does the rest (checking requests, the one
// completion, the delegate queue, download files' lifetime).
class URLSessionTransport {
public:
    virtual ~URLSessionTransport() = default;

    // Carries out the exchange and answers it, from any thread, through its respond or fail
    // members. An exchange that is already finished (its task was cancelled) needs no work.
    virtual void start(const std::shared_ptr<URLSessionExchange>& exchange) = 0;
    // The exchange's task was cancelled: drop the work. May come while start() is still running.
    virtual void cancel(const std::shared_ptr<URLSessionExchange>& exchange) = 0;
};

} // namespace Foundation
