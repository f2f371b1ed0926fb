#pragma once

#include "Outside/Entityset/AccountOauth.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>

namespace Entityset {

// What a sign-in sends: e-mail and password, a verified phone number, or an identity provider's
// credentials. Absent fields are left out of the body.
struct AuthorizationParams {
    std::optional<std::string> identityProvider{};
    std::optional<std::string> email{};
    std::optional<std::string> password{};
    std::optional<std::string> phoneNumberVerificationUUID{};
    std::optional<AccountOauth> oauth{};

    friend bool operator==(const AuthorizationParams&, const AuthorizationParams&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("identity_provider", &AuthorizationParams::identityProvider),
        Foundation::key("email", &AuthorizationParams::email),
        Foundation::key("password", &AuthorizationParams::password),
        Foundation::key("phone_number_verification_uuid", &AuthorizationParams::phoneNumberVerificationUUID),
        Foundation::key("oauth", &AuthorizationParams::oauth));
};

} // namespace Entityset
