/*
 * Holds the user part of an account and its JSON keys.
 */
#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>

namespace Endpointry {

struct AccountUserDTO {
    std::string name{};
    std::optional<std::string> email{};
    // Has three states: yes, no and not given. A present false still makes the optional itself
    // test true, so read the value inside.
    std::optional<bool> acceptsAllMarketingNotifications{};

    friend bool operator==(const AccountUserDTO&, const AccountUserDTO&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("name", &AccountUserDTO::name), Foundation::key("email", &AccountUserDTO::email),
        Foundation::key("accepts_all_marketing_notifications", &AccountUserDTO::acceptsAllMarketingNotifications));
};

} // namespace Endpointry
