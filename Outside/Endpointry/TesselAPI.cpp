/*
 * Turns an endpoint into an HTTP exchange that ends in a decoded value or a NetworkError. send()
 * has prepareRequest() fill in the host and headers and run the middlewares, lets url() form the
 * address, then starts a session task. The answer may pass through a response handler before
 * interpret() sorts it, and the result goes to the caller's callback queue. Provider, region,
 * access token and response handler may change between requests, so they are read and written
 * under mutex_.
 */
#include "Outside/Endpointry/TesselAPI.hpp"

#include "Outside/Endpointry/Detail/ApiErrorBody.hpp"
#include "Outside/Endpointry/Detail/SessionRequest.hpp"
#include "Platform/Foundation/URLSession/HTTPURLResponse.hpp"
#include "Platform/Foundation/Coding/JSONDecoder.hpp"
#include "Platform/Foundation/Logging/Logger.hpp"
#include "Platform/Foundation/URLs/PercentEncoding.hpp"
#include "Platform/Foundation/URLs/URLComponents.hpp"
#include "Platform/Foundation/URLSession/URLError.hpp"
#include "Platform/Foundation/URLSession/URLRequest.hpp"

#include <exception>
#include <string_view>
#include <utility>

namespace Endpointry {

namespace {

using AnyResult = Base::Result<std::any, NetworkError>;
using HeaderName = HttpRequest::HeaderName;

const Foundation::Logger& logger() {
    static const Foundation::Logger instance("Endpointry", "TesselAPI");
    return instance;
}

// The server's own message outranks the status: a 401 whose body decodes with a message becomes
// apiError, not unauthorized. Without a message the status picks the case, so an empty 503 becomes
// serviceUnavailable and an empty 500 becomes httpError.
NetworkError errorForStatus(std::int64_t statusCode, const Foundation::HTTPHeaderFields& headers, Foundation::Data body) {
    if (!body.isEmpty()) {
        try {
            auto answer = Foundation::JSONDecoder().decode<detail::ApiErrorBody>(body);
            if (answer.message) {
                // An empty map of field errors counts as none, so apiErrorWithFields carries at
                // least one field.
                if (answer.errors && !answer.errors->empty())
                    return NetworkError::apiErrorWithFields(std::move(*answer.message), std::move(*answer.errors));
                return NetworkError::apiError(std::move(*answer.message));
            }
        } catch (const std::exception&) {
            // Not the server's error form (a proxy's page, say): judged by the status alone.
        }
    }
    switch (statusCode) {
    case 401: return NetworkError::unauthorized();
    case 403: return NetworkError::forbidden();
    case 404: return NetworkError::notFound();
    case 429: return NetworkError::tooManyRequests();
    case 502:
    case 503:
    case 504: return NetworkError::serviceUnavailable();
    default: return NetworkError::httpError(statusCode, headers, std::move(body));
    }
}

// Matches the transport's cancelled code alone; a timeout, also a urlError, is still logged and
// reported.
bool isCancellation(const NetworkError& error) {
    const auto* urlError = error.as<NetworkError::UrlError>();
    return urlError && urlError->code == Foundation::URLError::Code::cancelled;
}

} // namespace

// Posted by send() just before the task starts; its counterpart is posted when the session
// completes. A request that fails before sending posts neither.
const Foundation::NotificationName& TesselAPI::showNetworkActivityIndicatorEvent() {
    static const Foundation::NotificationName name("TesselAPI.showNetworkActivityIndicatorEvent");
    return name;
}

const Foundation::NotificationName& TesselAPI::dismissNetworkActivityIndicatorEvent() {
    static const Foundation::NotificationName name("TesselAPI.dismissNetworkActivityIndicatorEvent");
    return name;
}

TesselAPI::TesselAPI(std::shared_ptr<Foundation::NotificationCenter> notificationCenter,
                     std::shared_ptr<ErrorReporter> errorReporter,
                     std::vector<std::shared_ptr<HttpClientProxyDelegate>> middlewares, Configuration configuration,
                     std::shared_ptr<Foundation::URLSession> session)
    : notificationCenter_(std::move(notificationCenter)), errorReporter_(std::move(errorReporter)),
      middlewares_(std::move(middlewares)), configuration_(std::move(configuration)), session_(std::move(session)) {
    // send() uses the notification center and the session without checking them, so both are
    // required here. The error reporter and single middlewares may be null and are tested at each
    // use.
    Base::precondition(notificationCenter_ != nullptr, "TesselAPI needs a notification center");
    Base::precondition(session_ != nullptr, "TesselAPI needs a URL session");
}

// Applies to requests sent from now on: send() copies the pointer, so one already in flight keeps
// the handler it started with. Null removes the handler.
void TesselAPI::setResponseHandler(std::shared_ptr<HttpResponseHandler> handler) {
    std::lock_guard lock(mutex_);
    responseHandler_ = std::move(handler);
}

std::optional<std::int64_t> TesselAPI::providerId() const {
    std::lock_guard lock(mutex_);
    return providerId_;
}

void TesselAPI::setProviderId(std::optional<std::int64_t> providerId) {
    std::lock_guard lock(mutex_);
    providerId_ = providerId;
}

std::string TesselAPI::regionId() const {
    std::lock_guard lock(mutex_);
    return regionId_;
}

// An empty region means none: prepareRequest() then leaves the region header out.
void TesselAPI::setRegionId(std::string regionId) {
    std::lock_guard lock(mutex_);
    regionId_ = std::move(regionId);
}

void TesselAPI::setAccessToken(std::optional<std::string> accessToken) {
    std::lock_guard lock(mutex_);
    accessToken_ = std::move(accessToken);
}

bool TesselAPI::hasAccessToken() const {
    std::lock_guard lock(mutex_);
    return accessToken_.has_value();
}

// Builds the Authorization value, or nothing when the credential is missing; the request then goes
// out without the header unless the endpoint set one. The access token falls back to the anonymous
// token, but a missing client credential has no fallback.
std::optional<std::string> TesselAPI::authorization(Requirement requirement) const {
    switch (requirement) {
    case Requirement::clientCredential:
        if (!configuration_.clientCredential) return std::nullopt;
        return "Basic " + Foundation::Data::fromString(*configuration_.clientCredential).base64EncodedString();
    case Requirement::anonymousAccessToken:
        if (!configuration_.anonymousAccessToken) return std::nullopt;
        return "Bearer " + *configuration_.anonymousAccessToken;
    case Requirement::accessToken: {
        // setAccessToken() may replace the token on another thread, so the test and the copy
        // happen under one lock.
        std::lock_guard lock(mutex_);
        if (accessToken_) return "Bearer " + *accessToken_;
        if (configuration_.anonymousAccessToken) return "Bearer " + *configuration_.anonymousAccessToken;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// Works on the endpoint's own request and fills the gaps: a host or header it already set stays.
// It runs on the sending thread, and what it throws is turned into a failed result by send().
HttpRequest TesselAPI::prepareRequest(const AnyEndpoint& endpoint) const {
    HttpRequest request = endpoint.request();
    if (request.hostname.empty()) request.hostname = configuration_.apiHostname;

    // The endpoint's own fields win.
    auto setIfAbsent = [&request](HeaderName name, std::optional<std::string> value) {
        // An absent value must not reach setValue(), so optional settings that are unset add no
        // header.
        if (value && !request.find(name)) request.setValue(std::move(value), name);
    };
    setIfAbsent(HeaderName::accept, "application/json");
    // The content type describes a body, so a request without one does not get it here.
    if (request.body) setIfAbsent(HeaderName::contentType, "application/json");
    setIfAbsent(HeaderName::userAgent, configuration_.userAgent);
    std::optional<std::int64_t> providerId;
    std::string regionId;
    {
        // Copies both values and releases mutex_ before authorization() locks it again and before
        // the middlewares run, which may call back into the client.
        std::lock_guard lock(mutex_);
        providerId = providerId_;
        regionId = regionId_;
    }
    if (providerId) setIfAbsent(HeaderName::providerID, std::to_string(*providerId));
    if (!regionId.empty()) setIfAbsent(HeaderName::regionID, std::move(regionId));
    setIfAbsent(HeaderName::deviceGUID, configuration_.guid);
    setIfAbsent(HeaderName::countryCode, configuration_.countryCodeAccessingFrom);
    setIfAbsent(HeaderName::authorization, authorization(request.requirement));

    // Runs last and in list order, so each middleware sees the finished headers and the changes of
    // those before it. A changed hostname still takes effect, since url() reads it afterwards.
    for (const auto& middleware : middlewares_) {
        if (middleware) middleware->willSend(request);
    }
    return request;
}

// Gives no URL when the host is missing or cannot be parsed, or when a query item cannot be
// encoded; send() reports each of these as invalidURL.
std::optional<Foundation::URL> TesselAPI::url(const HttpRequest& request) {
    const std::string_view hostname = request.hostname;
    if (hostname.empty()) return std::nullopt;
    auto components = Foundation::URLComponents::fromString(
        hostname.find("://") == std::string_view::npos ? "https://" + std::string(hostname) : std::string(hostname));
    if (!components || !components->host() || components->host()->empty()) return std::nullopt;

    // A host given with a path ("http://127.0.0.1:8080/api") puts the endpoint's path below it.
    std::string path = components->percentEncodedPath();
    while (!path.empty() && path.back() == '/') path.pop_back();
    // The endpoint's path begins with a slash, so the trailing ones were removed first: "/api/"
    // and "/items" give "/api/items", not "/api//items".
    path += request.path;
    components->setPercentEncodedPath(std::move(path));

    if (request.queryItems.empty()) {
        // Clears any query that came with the configured host, so the endpoint's items are the
        // whole query.
        components->setPercentEncodedQuery(std::nullopt);
    } else {
        // Everything but the unreserved characters is escaped, so caller text never changes the
        // query's structure ("&", "=", "+" and "#" included).
        std::string query;
        for (const auto& item : request.queryItems) {
            if (!query.empty()) query.push_back('&');
            auto name = Foundation::addingPercentEncoding(item.name, Foundation::PercentEncoding::unreserved());
            if (!name) return std::nullopt;
            query += *name;
            // An item without a value writes its name alone, while an empty value writes "name=".
            // A value of "a&b" under "q" becomes "q=a%26b".
            if (item.value) {
                auto value = Foundation::addingPercentEncoding(*item.value, Foundation::PercentEncoding::unreserved());
                if (!value) return std::nullopt;
                query.push_back('=');
                query += *value;
            }
        }
        components->setPercentEncodedQuery(std::move(query));
    }
    components->setPercentEncodedFragment(std::nullopt);
    return components->url();
}

// Checks in a fixed order: transport error, not HTTP, status, missing body, decoding. An error
// therefore wins even when a response came with it.
AnyResult TesselAPI::interpret(const AnyEndpoint& endpoint, std::optional<Foundation::Data> data,
                               const std::shared_ptr<const Foundation::URLResponse>& response,
                               const Base::AnyError& error) {
    if (error) {
        if (const auto* urlError = dynamic_cast<const Foundation::URLError*>(error.get()))
            return AnyResult::failure(NetworkError::urlError(urlError->code()));
        return AnyResult::failure(NetworkError::underlying(error));
    }
    const auto* http = dynamic_cast<const Foundation::HTTPURLResponse*>(response.get());
    if (!http) return AnyResult::failure(NetworkError::invalidResponse());

    Foundation::Data body = data ? std::move(*data) : Foundation::Data();
    const std::int64_t status = http->statusCode();
    // Success is 200 to 299 inclusive; anything else, 304 included, goes to errorForStatus().
    if (status < 200 || status > 299) return AnyResult::failure(errorForStatus(status, http->allHeaderFields(), std::move(body)));

    // A 204 with no body fails here if the endpoint reads one; otherwise the empty data goes on to
    // decodeResponse().
    if (endpoint.readsBody() && body.isEmpty()) return AnyResult::failure(NetworkError::noData());
    try {
        // The body is not moved here, because a failed decode puts it into the error.
        return AnyResult::success(endpoint.decodeResponse(body));
    } catch (const Base::Error& decodingError) {
        return AnyResult::failure(NetworkError::decodingFailed(std::move(body), Base::makeAnyError(decodingError)));
    } catch (const std::exception& other) {
        // Other standard exceptions are not Base errors, so their text is wrapped in a
        // DecodingError to give decodingFailed an error it can hold.
        return AnyResult::failure(NetworkError::decodingFailed(
            std::move(body), Base::makeAnyError(Foundation::DecodingError::dataCorrupted({}, other.what()))));
    }
}

// Returns the handle used to cancel, or null when the request could not go out. The handler is
// queued on callbackQueue in both cases, not called directly from here.
std::shared_ptr<Request> TesselAPI::send(AnyEndpoint endpoint, Dispatch::DispatchQueue callbackQueue,
                                         std::function<void(Base::Result<std::any, NetworkError>)> handler) {
    // A request that cannot go out still completes once, later, on the callback queue.
    auto failBeforeSending = [&](NetworkError error, const std::string& name) {
        logger().error("%{public}@ not sent: %{public}@", name, error.debugDescription());
        if (errorReporter_) errorReporter_->report(error, name);
        callbackQueue.async([handler = std::move(handler), error = std::move(error)] {
            handler(AnyResult::failure(error));
        });
        return std::shared_ptr<Request>();
    };

    HttpRequest request;
    try {
        request = prepareRequest(endpoint);
    } catch (const std::exception&) {
        // No method or path is known yet, so the endpoint's type name identifies the request in
        // the log and the report.
        return failBeforeSending(NetworkError::requestEncodingFailed(), std::string(endpoint.endpointTypeName()));
    }
    // Labels the request in logs and reports, for example "GET /items"; host and query are left
    // out.
    std::string name = std::string(request.method.rawValue()) + " " + request.path;
    std::optional<Foundation::URL> url = TesselAPI::url(request);
    if (!url) return failBeforeSending(NetworkError::invalidURL(request.hostname + request.path), name);

    Foundation::URLRequest urlRequest(std::move(*url));
    urlRequest.httpMethod = std::string(request.method.rawValue());
    urlRequest.allHTTPHeaderFields = std::move(request.headers);
    urlRequest.httpBody = std::move(request.body);

    logger().debug("%{public}@", name);
    // Interprets an answer and hands the result to the caller's queue; runs once per request.
    auto deliver = [endpoint = std::move(endpoint), callbackQueue, handler = std::move(handler),
                    errorReporter = errorReporter_,
                    name = std::move(name)](std::optional<Foundation::Data> data,
                                            const std::shared_ptr<const Foundation::URLResponse>& response,
                                            const Base::AnyError& error) mutable {
        AnyResult result = interpret(endpoint, std::move(data), response, error);
        // A cancelled request is neither logged nor reported, but its failure still reaches the
        // handler below.
        if (result.isFailure() && !isCancellation(result.failureValue())) {
            logger().error("%{public}@ failed: %{public}@", name, result.failureValue().debugDescription());
            if (errorReporter) errorReporter->report(result.failureValue(), name);
        }
        // Moves the handler out of the closure, which is why deliver must not run twice.
        callbackQueue.async([handler = std::move(handler), result = std::move(result)]() mutable {
            handler(std::move(result));
        });
    };
    std::shared_ptr<HttpResponseHandler> responseHandler;
    {
        // Copied under the lock and called later without it, so a response handler may use the
        // client's setters.
        std::lock_guard lock(mutex_);
        responseHandler = responseHandler_;
    }
    // The completion holds copies of what it needs and does not capture the client itself, so it
    // reads none of the client's members when the answer arrives.
    auto task = session_->dataTask(
        std::move(urlRequest),
        [deliver = std::move(deliver), responseHandler = std::move(responseHandler),
         notificationCenter = notificationCenter_,
         sessionQueue = session_->delegateQueue()](std::optional<Foundation::Data> data,
                                                   std::shared_ptr<const Foundation::URLResponse> response,
                                                   Base::AnyError error) mutable {
            // Posted before the response handler sees the answer, so a handler that replies late
            // does not keep the indicator showing.
            notificationCenter->post(dismissNetworkActivityIndicatorEvent());
            auto http = std::dynamic_pointer_cast<const Foundation::HTTPURLResponse>(response);
            // Without a handler the answer goes straight to deliver. So does one that is neither
            // an error nor HTTP, which interpret() turns into invalidResponse.
            if (!responseHandler || (!error && !http)) return deliver(std::move(data), response, error);
            HttpResponseResult raw = error ? HttpResponseResult::failure(std::move(error))
                                           : HttpResponseResult::success(HttpResponse{
                                                 data ? std::move(*data) : Foundation::Data(), std::move(http)});
            using Deliver = std::remove_reference_t<decltype(deliver)>;
            // Unpacks the handler's result into the three arguments deliver takes, so a replaced
            // answer is interpreted like one from the wire. A success holding a null response ends
            // as invalidResponse.
            const auto finish = [](Deliver& send, HttpResponseResult& handled) {
                if (handled.isFailure()) return send(std::nullopt, nullptr, handled.failureValue());
                HttpResponse& answer = handled.successValue();
                send(std::move(answer.body), answer.response, nullptr);
            };
            responseHandler->handleResponse(
                std::move(raw), [deliver = std::move(deliver), sessionQueue, finish](HttpResponseResult handled) mutable {
                    // Decoding and error reports stay on the session's queue, whoever answers.
                    if (sessionQueue.isCurrent()) return finish(deliver, handled);
                    // Shared ownership lets the queued closure stay copyable and cheap to copy,
                    // while deliver and the result can still be changed and moved from through the
                    // pointer.
                    auto pending = std::make_shared<std::pair<Deliver, HttpResponseResult>>(std::move(deliver),
                                                                                            std::move(handled));
                    sessionQueue.async([pending, finish] { finish(pending->first, pending->second); });
                });
        });
    // Posted before resume(), as a fast completion could otherwise post the dismiss event first.
    notificationCenter_->post(showNetworkActivityIndicatorEvent());
    task->resume();
    return std::make_shared<detail::SessionRequest>(std::move(task));
}

} // namespace Endpointry
