#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

namespace Entityset {

// Whether the reminder on the member tab is to be shown to the signed-in user.
struct PremiumTabReminder {
    bool show = false;

    friend bool operator==(const PremiumTabReminder&, const PremiumTabReminder&) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("show", &PremiumTabReminder::show));
};

} // namespace Entityset
