#pragma once

#include "Outside/Entityset/PrivateUser.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <string>

namespace Entityset {

// An access token the server issued, with the user it belongs to.
struct AccessToken {
    std::string token{};
    PrivateUser user{};

    friend bool operator==(const AccessToken&, const AccessToken&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("token", &AccessToken::token),
                                                              Foundation::key("user", &AccessToken::user));
};

} // namespace Entityset
