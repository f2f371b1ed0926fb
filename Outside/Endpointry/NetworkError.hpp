#pragma once

#include "Platform/Base/Error.hpp"
#include "Platform/Foundation/Values/Data.hpp"
#include "Platform/Foundation/URLSession/HTTPHeaderFields.hpp"
#include "Platform/Foundation/URLSession/URLError.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Endpointry {

// The failure of every request. The case positions are part of the contract (callers choose texts
// by position): the cases with a payload come first, then those without.
//
//  0 apiErrorWithFields     the server's message, with messages per request field
//  1 apiError               the server's message
//  2 decodingFailed         a success answer whose body is not the expected model
//  3 underlying             any other error, kept with its type (a mapper's throw)
//  4 httpError              an error status without a message of the server's
//  5 invalidURL             the request's URL could not be formed
//  6 urlError               the transport failed (cancelled and timed out included)
//  7 invalidResponse        the answer was not HTTP
//  8 noData                 a success answer without the body a model needs
//  9 unauthorized           401
// 10 forbidden              403
// 11 notFound               404
// 12 tooManyRequests        429
// 13 requestEncodingFailed  the request's body could not be encoded
// 14 serviceUnavailable     502, 503, 504: the service is down
class NetworkError final : public Base::ErrorBase<NetworkError> {
public:
    // Field name to the server's messages about it.
    using FieldErrors = std::map<std::string, std::vector<std::string>>;

    struct ApiErrorWithFields {
        std::string message;
        FieldErrors fields;
        friend bool operator==(const ApiErrorWithFields&, const ApiErrorWithFields&) = default;
    };
    struct ApiError {
        std::string message;
        friend bool operator==(const ApiError&, const ApiError&) = default;
    };
    // Equal when the body is equal and the error is the same object.
    struct DecodingFailed {
        Foundation::Data data;
        Base::AnyError error;
        friend bool operator==(const DecodingFailed&, const DecodingFailed&) = default;
    };
    // Equal when the error is the same object.
    struct Underlying {
        Base::AnyError error;
        friend bool operator==(const Underlying&, const Underlying&) = default;
    };
    struct HttpError {
        std::int64_t statusCode = 0;
        Foundation::HTTPHeaderFields headers;
        Foundation::Data data;
        friend bool operator==(const HttpError&, const HttpError&) = default;
    };
    struct InvalidURL {
        std::string text;
        friend bool operator==(const InvalidURL&, const InvalidURL&) = default;
    };
    struct UrlError {
        Foundation::URLError::Code code;
        friend bool operator==(const UrlError&, const UrlError&) = default;
    };
    struct InvalidResponse {
        friend bool operator==(const InvalidResponse&, const InvalidResponse&) = default;
    };
    struct NoData {
        friend bool operator==(const NoData&, const NoData&) = default;
    };
    struct Unauthorized {
        friend bool operator==(const Unauthorized&, const Unauthorized&) = default;
    };
    struct Forbidden {
        friend bool operator==(const Forbidden&, const Forbidden&) = default;
    };
    struct NotFound {
        friend bool operator==(const NotFound&, const NotFound&) = default;
    };
    struct TooManyRequests {
        friend bool operator==(const TooManyRequests&, const TooManyRequests&) = default;
    };
    struct RequestEncodingFailed {
        friend bool operator==(const RequestEncodingFailed&, const RequestEncodingFailed&) = default;
    };
    struct ServiceUnavailable {
        friend bool operator==(const ServiceUnavailable&, const ServiceUnavailable&) = default;
    };

    using Storage = std::variant<ApiErrorWithFields, ApiError, DecodingFailed, Underlying, HttpError, InvalidURL,
                                 UrlError, InvalidResponse, NoData, Unauthorized, Forbidden, NotFound,
                                 TooManyRequests, RequestEncodingFailed, ServiceUnavailable>;
    static constexpr std::size_t caseCount = std::variant_size_v<Storage>;

    static NetworkError apiErrorWithFields(std::string message, FieldErrors fields);
    static NetworkError apiError(std::string message);
    static NetworkError decodingFailed(Foundation::Data data, Base::AnyError error);
    static NetworkError underlying(Base::AnyError error);
    static NetworkError httpError(std::int64_t statusCode, Foundation::HTTPHeaderFields headers, Foundation::Data data);
    static NetworkError invalidURL(std::string text);
    static NetworkError urlError(Foundation::URLError::Code code);
    static NetworkError invalidResponse();
    static NetworkError noData();
    static NetworkError unauthorized();
    static NetworkError forbidden();
    static NetworkError notFound();
    static NetworkError tooManyRequests();
    static NetworkError requestEncodingFailed();
    static NetworkError serviceUnavailable();

    template <class Case>
    bool is() const {
        return std::holds_alternative<Case>(value_);
    }
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&value_);
    }
    const Storage& storage() const { return value_; }

    // The case's position (0 to 14) and name ("urlError").
    std::size_t caseIndex() const { return value_.index(); }
    std::string_view caseName() const;

    // "NetworkError.httpError(statusCode: 500)". Never holds bodies, headers or server messages,
    // so it can be logged.
    std::string debugDescription() const override;

    friend bool operator==(const NetworkError& left, const NetworkError& right) { return left.value_ == right.value_; }

private:
    explicit NetworkError(Storage value) : value_(std::move(value)) {}

    Storage value_;
};

} // namespace Endpointry
