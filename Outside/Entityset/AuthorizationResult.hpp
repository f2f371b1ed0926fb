#pragma once

#include "Outside/Entityset/AccessToken.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>

namespace Entityset {

// The server's answer to a sign-in: a token when the user is known; otherwise what the app needs
// to carry on with a registration (a verified phone number, an e-mail the identity provider knew).
struct AuthorizationResult {
    std::optional<AccessToken> accessToken{};
    std::optional<std::string> phoneNumberVerificationUUID{};
    std::optional<std::string> email{};

    friend bool operator==(const AuthorizationResult&, const AuthorizationResult&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("access_token", &AuthorizationResult::accessToken),
        Foundation::key("phone_number_verification_uuid", &AuthorizationResult::phoneNumberVerificationUUID),
        Foundation::key("email", &AuthorizationResult::email));
};

} // namespace Entityset
