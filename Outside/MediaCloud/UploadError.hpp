#pragma once

#include "Platform/Base/Error.hpp"

#include <cstdint>
#include <string>

namespace MediaCloud {

// Why an upload has no result.
class UploadError final : public Base::ErrorBase<UploadError> {
public:
    enum class Kind : std::uint8_t {
        // The request never got an answer; underlying() holds the transport's error.
        transport,
        // The media cloud refused the upload; statusCode() and message() say why.
        rejected,
        // The answer was not the media cloud's JSON.
        invalidResponse,
        // No upload address could be made from the configuration.
        invalidRequest,
    };

    static UploadError transport(Base::AnyError underlying);
    static UploadError rejected(std::int64_t statusCode, std::string message);
    static UploadError invalidResponse(std::int64_t statusCode);
    static UploadError invalidRequest(std::string address);

    Kind kind() const { return kind_; }
    // 0 for a transport failure.
    std::int64_t statusCode() const { return statusCode_; }
    const std::string& message() const { return message_; }
    const Base::AnyError& underlying() const { return underlying_; }

    std::string debugDescription() const override;

private:
    UploadError(Kind kind, std::int64_t statusCode, std::string message, Base::AnyError underlying)
        : kind_(kind), statusCode_(statusCode), message_(std::move(message)), underlying_(std::move(underlying)) {}

    Kind kind_;
    std::int64_t statusCode_;
    std::string message_;
    Base::AnyError underlying_;
};

} // namespace MediaCloud
