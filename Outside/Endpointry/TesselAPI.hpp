#pragma once

#include "Outside/Endpointry/AnyEndpoint.hpp"
#include "Outside/Endpointry/Configuration.hpp"
#include "Outside/Endpointry/ErrorReporter.hpp"
#include "Outside/Endpointry/HttpClientProxyDelegate.hpp"
#include "Outside/Endpointry/HttpRequest.hpp"
#include "Outside/Endpointry/HttpResponseHandler.hpp"
#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Endpointry/Request.hpp"
#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Platform/Base/Result.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/Notifications/NotificationCenter.hpp"
#include "Platform/Foundation/Notifications/NotificationName.hpp"
#include "Platform/Foundation/URLs/URL.hpp"
#include "Platform/Foundation/URLSession/URLResponse.hpp"
#include "Platform/Foundation/URLSession/URLSession.hpp"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Endpointry {

// The API client over a URL session. For each send it builds the endpoint's request, adds the
// configured host and its header fields (accept, content type, user agent, provider, region, GUID,
// country and the authorization the endpoint's requirement asks for), lets each middleware change
// it, and sends it. It posts showNetworkActivityIndicatorEvent before a request goes out and
// dismissNetworkActivityIndicatorEvent once its answer has come (both with no sender, on the
// sending thread and on the session's queue). The body of a 2xx answer is decoded into the
// endpoint's response on the session's queue; failures become NetworkError cases:
// - transport failures (cancel() included): urlError with the URL error's code;
// - a non-2xx answer whose JSON body has a "message": apiError, or apiErrorWithFields when it
//   lists "errors" per field; otherwise 401 unauthorized, 403 forbidden, 404 notFound,
//   429 tooManyRequests, 502/503/504 serviceUnavailable, any other status httpError;
// - a 2xx body that does not decode: decodingFailed; an empty one: noData (unless the response is
//   Entityset::Empty, whose body is never read); an answer that is not HTTP: invalidResponse;
// - a body that cannot be encoded: requestEncodingFailed; a URL that cannot be formed: invalidURL
//   (both without sending, and without an activity notification).
// An HTTP answer or a transport failure first passes through the response handler, when one is
// set, and what it hands back is interpreted as above, on the session's queue again if the
// handler answered elsewhere.
// Tokens and credentials go into header fields only; the log shows methods, paths and failures.
class TesselAPI final : public TesselAPIType {
public:
    using Configuration = Endpointry::Configuration;

    static const Foundation::NotificationName& showNetworkActivityIndicatorEvent();
    static const Foundation::NotificationName& dismissNetworkActivityIndicatorEvent();

    // The session defaults to the process's shared one.
    TesselAPI(std::shared_ptr<Foundation::NotificationCenter> notificationCenter,
              std::shared_ptr<ErrorReporter> errorReporter,
              std::vector<std::shared_ptr<HttpClientProxyDelegate>> middlewares, Configuration configuration,
              std::shared_ptr<Foundation::URLSession> session = Foundation::URLSession::shared());

    const Configuration& configuration() const { return configuration_; }

    // Sent in HttpRequest::HeaderName::providerID (as decimal text) and regionID; absent and empty
    // send nothing.
    std::optional<std::int64_t> providerId() const;
    void setProviderId(std::optional<std::int64_t> providerId);
    std::string regionId() const;
    void setRegionId(std::string regionId);

    // The signed-in user's token, for endpoints whose requirement is accessToken; the host sets it
    // whenever the session changes.
    void setAccessToken(std::optional<std::string> accessToken);
    bool hasAccessToken() const;

    // Each raw answer passes through the handler, when one is set, before it is interpreted.
    void setResponseHandler(std::shared_ptr<HttpResponseHandler> handler);

    // The request as it would go out: host, header fields and middlewares applied. Throws what the
    // endpoint's body encoding throws.
    HttpRequest prepareRequest(const AnyEndpoint& endpoint) const;
    // The URL of a prepared request; absent when the host or a query text cannot form one.
    static std::optional<Foundation::URL> url(const HttpRequest& request);

protected:
    std::shared_ptr<Request> send(AnyEndpoint endpoint, Dispatch::DispatchQueue callbackQueue,
                                  std::function<void(Base::Result<std::any, NetworkError>)> handler) override;

private:
    static Base::Result<std::any, NetworkError> interpret(const AnyEndpoint& endpoint, std::optional<Foundation::Data> data,
                                                          const std::shared_ptr<const Foundation::URLResponse>& response,
                                                          const Base::AnyError& error);
    std::optional<std::string> authorization(Requirement requirement) const;

    const std::shared_ptr<Foundation::NotificationCenter> notificationCenter_;
    const std::shared_ptr<ErrorReporter> errorReporter_;
    const std::vector<std::shared_ptr<HttpClientProxyDelegate>> middlewares_;
    const Configuration configuration_;
    const std::shared_ptr<Foundation::URLSession> session_;

    mutable std::mutex mutex_;
    std::optional<std::int64_t> providerId_;
    std::string regionId_;
    std::optional<std::string> accessToken_;
    std::shared_ptr<HttpResponseHandler> responseHandler_;
};

} // namespace Endpointry
