/*
 * Gathers the details of an account in one value and ties each member to its JSON key. The user,
 * identity provider and oauth parts are objects of their own, with their keys defined by their own
 * types.
 */
#pragma once

#include "Outside/Endpointry/DTOs/AccountOauthDTO.hpp"
#include "Outside/Endpointry/DTOs/AccountUserDTO.hpp"
#include "Outside/Endpointry/DTOs/IdentityProviderDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <optional>
#include <string>

namespace Endpointry {

// An account as the API describes one; every field may be absent.
struct AccountDTO {
    std::optional<std::string> password{};
    std::optional<std::string> email{};
    std::optional<std::string> phoneNumberVerificationUUID{};
    std::optional<AccountUserDTO> user{};
    std::optional<IdentityProviderDTO> identityProvider{};
    std::optional<AccountOauthDTO> oauth{};
    std::optional<Foundation::URL> imageUrl{};

    // Absent and empty are different values: an account with no email does not equal one whose
    // email is "".
    friend bool operator==(const AccountDTO&, const AccountDTO&) = default;

    // The JSON names are written out, so renaming a member does not change them; a new member
    // needs its own entry here.
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("password", &AccountDTO::password), Foundation::key("email", &AccountDTO::email),
        Foundation::key("phone_number_verification_uuid", &AccountDTO::phoneNumberVerificationUUID),
        Foundation::key("user", &AccountDTO::user), Foundation::key("identity_provider", &AccountDTO::identityProvider),
        Foundation::key("oauth", &AccountDTO::oauth), Foundation::key("image_url", &AccountDTO::imageUrl));
};

} // namespace Endpointry
