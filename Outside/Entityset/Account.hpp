#pragma once

#include "Outside/Entityset/AccountOauth.hpp"
#include "Outside/Entityset/AccountUser.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <optional>
#include <string>

namespace Entityset {

// What a registration sends. Every field may be absent; absent fields are left out of the body.
struct Account {
    std::optional<std::string> password{};
    std::optional<std::string> email{};
    std::optional<std::string> phoneNumberVerificationUUID{};
    std::optional<AccountUser> user{};
    // The raw text of the identity provider.
    std::optional<std::string> identityProvider{};
    std::optional<AccountOauth> oauth{};
    std::optional<Foundation::URL> imageUrl{};

    friend bool operator==(const Account&, const Account&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("password", &Account::password), Foundation::key("email", &Account::email),
        Foundation::key("phone_number_verification_uuid", &Account::phoneNumberVerificationUUID),
        Foundation::key("user", &Account::user), Foundation::key("identity_provider", &Account::identityProvider),
        Foundation::key("oauth", &Account::oauth), Foundation::key("image_url", &Account::imageUrl));
};

} // namespace Entityset
