/*
 * Pairs a token, a plain string that starts out empty, with a uid that may be absent, and maps
 * both to JSON keys.
 */
#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>

namespace Endpointry {

struct AccountOauthDTO {
    std::string token{};
    std::optional<std::string> uid{};

    friend bool operator==(const AccountOauthDTO&, const AccountOauthDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("token", &AccountOauthDTO::token),
                                                              Foundation::key("uid", &AccountOauthDTO::uid));
};

} // namespace Endpointry
