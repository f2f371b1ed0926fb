#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

namespace Entityset {

// Whether the signed-in member is to be reminded of the referral programme.
struct ReferralReminder {
    bool show = false;

    friend bool operator==(const ReferralReminder&, const ReferralReminder&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("show", &ReferralReminder::show));
};

} // namespace Entityset
