#pragma once

#include "Outside/Endpointry/NetworkError.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>

namespace Endpointry::detail {

// The body of the server's error answers: {"message": "...", "errors": {"field": ["...", ...]}}.
struct ApiErrorBody {
    std::optional<std::string> message{};
    std::optional<NetworkError::FieldErrors> errors{};

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("message", &ApiErrorBody::message),
                                                              Foundation::key("errors", &ApiErrorBody::errors));
};

} // namespace Endpointry::detail
