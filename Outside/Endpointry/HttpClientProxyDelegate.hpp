#pragma once

#include "Outside/Endpointry/HttpRequest.hpp"

namespace Endpointry {

// A middleware: sees, and may change, each request the client sends, after the client has added
// its host and header fields. Called on the sending thread, possibly on several at once.
class HttpClientProxyDelegate {
public:
    virtual ~HttpClientProxyDelegate() = default;

    virtual void willSend(HttpRequest& request) const = 0;

protected:
    HttpClientProxyDelegate() = default;
    HttpClientProxyDelegate(const HttpClientProxyDelegate&) = default;
    HttpClientProxyDelegate& operator=(const HttpClientProxyDelegate&) = default;
};

} // namespace Endpointry
