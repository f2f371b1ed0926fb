/*
 * Builds network errors and describes them as text. Each factory wraps its payload in the matching
 * variant alternative, and the private constructor stores it; the alternative's index then selects
 * the case name. debugDescription() starts from that name and adds detail for a few cases.
 */
#include "Outside/Endpointry/NetworkError.hpp"

#include <array>

namespace Endpointry {

namespace {

// The order must match the alternatives of Storage, because caseName() indexes this array with the
// variant's index: UrlError is alternative 6, so entry 6 must be "urlError". Swapped names would
// still compile, and a missing one would leave an empty name at the end.
constexpr std::array<std::string_view, NetworkError::caseCount> caseNames{
    "apiErrorWithFields", "apiError",  "decodingFailed", "underlying",      "httpError",
    "invalidURL",         "urlError",  "invalidResponse", "noData",         "unauthorized",
    "forbidden",          "notFound",  "tooManyRequests", "requestEncodingFailed", "serviceUnavailable",
};

} // namespace

NetworkError NetworkError::apiErrorWithFields(std::string message, FieldErrors fields) {
    return NetworkError(ApiErrorWithFields{std::move(message), std::move(fields)});
}
NetworkError NetworkError::apiError(std::string message) {
    return NetworkError(ApiError{std::move(message)});
}
NetworkError NetworkError::decodingFailed(Foundation::Data data, Base::AnyError error) {
    return NetworkError(DecodingFailed{std::move(data), std::move(error)});
}
NetworkError NetworkError::underlying(Base::AnyError error) {
    return NetworkError(Underlying{std::move(error)});
}
NetworkError NetworkError::httpError(std::int64_t statusCode, Foundation::HTTPHeaderFields headers,
                                     Foundation::Data data) {
    return NetworkError(HttpError{statusCode, std::move(headers), std::move(data)});
}
NetworkError NetworkError::invalidURL(std::string text) {
    return NetworkError(InvalidURL{std::move(text)});
}
NetworkError NetworkError::urlError(Foundation::URLError::Code code) {
    return NetworkError(UrlError{code});
}
// The cases from here on have no payload, so two errors of the same case are equal.
NetworkError NetworkError::invalidResponse() {
    return NetworkError(InvalidResponse{});
}
NetworkError NetworkError::noData() {
    return NetworkError(NoData{});
}
NetworkError NetworkError::unauthorized() {
    return NetworkError(Unauthorized{});
}
NetworkError NetworkError::forbidden() {
    return NetworkError(Forbidden{});
}
NetworkError NetworkError::notFound() {
    return NetworkError(NotFound{});
}
NetworkError NetworkError::tooManyRequests() {
    return NetworkError(TooManyRequests{});
}
NetworkError NetworkError::requestEncodingFailed() {
    return NetworkError(RequestEncodingFailed{});
}
NetworkError NetworkError::serviceUnavailable() {
    return NetworkError(ServiceUnavailable{});
}

std::string_view NetworkError::caseName() const {
    return caseNames[value_.index()];
}

// Adds a status code, a URL error name or the inner error's description; the other cases give just
// their name. An apiError with any message reads "NetworkError.apiError", which keeps the server's
// text out.
std::string NetworkError::debugDescription() const {
    std::string text = "NetworkError.";
    text += caseName();
    if (const auto* http = as<HttpError>()) {
        text += "(statusCode: " + std::to_string(http->statusCode) + ")";
    } else if (const auto* url = as<UrlError>()) {
        text += "(" + Foundation::URLError::name(url->code) + ")";
    } else if (const auto* decoding = as<DecodingFailed>()) {
        // The inner error can be null; the text then ends after the case name.
        if (decoding->error) text += "(" + decoding->error->debugDescription() + ")";
    } else if (const auto* underlyingError = as<Underlying>()) {
        if (underlyingError->error) text += "(" + underlyingError->error->debugDescription() + ")";
    }
    return text;
}

} // namespace Endpointry
