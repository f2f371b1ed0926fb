#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>

namespace TesselAppBase {

// Developer overrides of two analytics flags of the current user: a present field replaces the
// user's flag, an absent one leaves it. Coded with only the present fields.
struct AdminAnalyticsOverrides {
    std::optional<bool> isPsReadyUser;
    std::optional<bool> is2d7sUser;

    friend bool operator==(const AdminAnalyticsOverrides&, const AdminAnalyticsOverrides&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("isPsReadyUser", &AdminAnalyticsOverrides::isPsReadyUser),
        Foundation::key("is2d7sUser", &AdminAnalyticsOverrides::is2d7sUser));
};

} // namespace TesselAppBase
