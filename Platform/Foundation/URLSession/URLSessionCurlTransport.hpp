#pragma once

#include "Platform/Foundation/URLSession/URLError.hpp"
#include "Platform/Foundation/URLSession/URLSessionTransport.hpp"

#include <memory>

namespace Foundation {

// The transport of every session unless a test replaces it: libcurl with one multi handle, driven
// by one worker thread that starts with the first transfer and ends when none is left. Only http
// and https, no proxy, redirects followed (at most 16, to http and https only), compressed bodies
// decoded unless the request asks for an encoding itself, and a body stopped as soon as its decoded
// bytes pass the exchange's limit.
class URLSessionCurlTransport final : public URLSessionTransport {
public:
    static const std::shared_ptr<URLSessionCurlTransport>& shared();

    void start(const std::shared_ptr<URLSessionExchange>& exchange) override;
    void cancel(const std::shared_ptr<URLSessionExchange>& exchange) override;

    // The URL error for a libcurl result code and the system error behind it (0 when none).
    static URLError::Code errorCode(int curlCode, long systemError);

private:
    class Worker;

    URLSessionCurlTransport();

    Worker& worker_;
};

} // namespace Foundation
