/*
 * Holds the user part nested in Account and pairs its members with their JSON keys in a
 * compile-time table.
 */
#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>

namespace Entityset {

// The personal details of a new account.
struct AccountUser {
    // The only member that is not optional: a default-constructed value has an empty name, not an
    // absent one.
    std::string name{};
    std::optional<std::string> email{};
    std::optional<bool> acceptsAllMarketingNotifications{};

    friend bool operator==(const AccountUser&, const AccountUser&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("name", &AccountUser::name), Foundation::key("email", &AccountUser::email),
        Foundation::key("accepts_all_marketing_notifications", &AccountUser::acceptsAllMarketingNotifications));
};

} // namespace Entityset
