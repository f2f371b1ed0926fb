/*
 * Matches the answer's outer JSON object, whose "result" key holds the sign-up and login method
 * lists; callers reach them through the result member.
 */
#pragma once

#include "Outside/Endpointry/DTOs/AuthMethodsConfigDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

namespace Endpointry {

// The answer of the authentication-methods endpoint.
struct AuthMethodsConfigResultDTO {
    AuthMethodsConfigDTO result{};

    friend bool operator==(const AuthMethodsConfigResultDTO&, const AuthMethodsConfigResultDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("result", &AuthMethodsConfigResultDTO::result));
};

} // namespace Endpointry
