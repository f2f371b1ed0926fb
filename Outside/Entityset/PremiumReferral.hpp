#pragma once

#include "Outside/Entityset/UserThumbnail.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <optional>
#include <string>

namespace Entityset {

// One referral of the member programme: its code, how far it got, and who is on either side.
struct PremiumReferral {
    std::string referralCode{};
    // The server's status text, kept as sent.
    std::string status{};
    std::optional<UserThumbnail> referrer{};
    std::optional<UserThumbnail> referee{};

    friend bool operator==(const PremiumReferral&, const PremiumReferral&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("referral_code", &PremiumReferral::referralCode),
        Foundation::key("status", &PremiumReferral::status), Foundation::key("referrer", &PremiumReferral::referrer),
        Foundation::key("referee", &PremiumReferral::referee));
};

} // namespace Entityset
