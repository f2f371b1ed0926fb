#pragma once

#include "Outside/Endpointry/DTOs/LoginMethodDTO.hpp"
#include "Outside/Endpointry/DTOs/SignupMethodDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <vector>

namespace Endpointry {

// The ways to sign up and to log in that the server offers, each list in the server's order.
struct AuthMethodsConfigDTO {
    std::vector<SignupMethodDTO> primarySignupMethods{};
    std::vector<SignupMethodDTO> secondarySignupMethods{};
    std::vector<LoginMethodDTO> loginMethods{};

    friend bool operator==(const AuthMethodsConfigDTO&, const AuthMethodsConfigDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("primary_signup_methods", &AuthMethodsConfigDTO::primarySignupMethods),
        Foundation::key("secondary_signup_methods", &AuthMethodsConfigDTO::secondarySignupMethods),
        Foundation::key("login_methods", &AuthMethodsConfigDTO::loginMethods));
};

} // namespace Endpointry
