#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>

namespace Entityset {

// OAuth credentials of an identity provider: its token and the user's identifier there.
struct AccountOauth {
    std::string token{};
    std::optional<std::string> uid{};

    friend bool operator==(const AccountOauth&, const AccountOauth&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("token", &AccountOauth::token),
                                                              Foundation::key("uid", &AccountOauth::uid));
};

} // namespace Entityset
