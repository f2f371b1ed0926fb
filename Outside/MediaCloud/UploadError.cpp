/*
 * Makes the four kinds of upload failure and words them for debugging. Each factory sets only what
 * its kind has and leaves the rest zero, empty or null, so callers should look at the kind first.
 */
#include "Outside/MediaCloud/UploadError.hpp"

namespace MediaCloud {

UploadError UploadError::transport(Base::AnyError underlying) {
    return UploadError(Kind::transport, 0, {}, std::move(underlying));
}

UploadError UploadError::rejected(std::int64_t statusCode, std::string message) {
    return UploadError(Kind::rejected, statusCode, std::move(message), nullptr);
}

UploadError UploadError::invalidResponse(std::int64_t statusCode) {
    return UploadError(Kind::invalidResponse, statusCode, {}, nullptr);
}

// The text that could not be parsed as a URL travels as the message.
UploadError UploadError::invalidRequest(std::string address) {
    return UploadError(Kind::invalidRequest, 0, std::move(address), nullptr);
}

std::string UploadError::debugDescription() const {
    switch (kind_) {
    case Kind::transport:
        return "MediaCloud upload failed: " + (underlying_ ? underlying_->debugDescription() : std::string("no answer"));
    case Kind::rejected:
        return "MediaCloud upload rejected (" + std::to_string(statusCode_) + "): " + message_;
    case Kind::invalidResponse:
        return "MediaCloud upload answered with an unreadable response (" + std::to_string(statusCode_) + ")";
    case Kind::invalidRequest:
        return "MediaCloud upload address is not a URL: " + message_;
    }
    // Reached only if the kind holds a value outside the enumeration.
    return "MediaCloud upload failed";
}

} // namespace MediaCloud
