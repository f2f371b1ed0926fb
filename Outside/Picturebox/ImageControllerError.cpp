/*
 * Renders an error as text: the case name, then in parentheses the status code or the transport
 * error's own description, if there is one.
 */
#include "Outside/Picturebox/ImageControllerError.hpp"

#include <array>

namespace Picturebox {

std::string_view ImageControllerError::caseName() const {
    // Looked up by the variant's index, so the names must keep the order of Storage's
    // alternatives: index 2 is badStatus.
    static constexpr std::array<std::string_view, std::variant_size_v<Storage>> names{
        "unsupportedURL", "transportFailed", "badStatus", "undecodable", "cancelled"};
    return names[value_.index()];
}

std::string ImageControllerError::debugDescription() const {
    std::string text = "ImageControllerError.";
    text += caseName();
    if (const auto* status = as<BadStatus>()) {
        text += "(" + std::to_string(status->statusCode) + ")";
    } else if (const auto* transport = as<TransportFailed>(); transport && transport->error) {
        text += "(" + transport->error->debugDescription() + ")";
    }
    return text;
}

} // namespace Picturebox
