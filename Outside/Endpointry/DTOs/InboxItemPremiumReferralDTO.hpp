#pragma once

#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Endpointry {

// The premium referral an inbox item is about. The app reads only its identity so far.
struct InboxItemPremiumReferralDTO {
    std::optional<std::string> type{};
    std::int64_t id = 0;

    friend bool operator==(const InboxItemPremiumReferralDTO&, const InboxItemPremiumReferralDTO&) = default;

    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("type", &InboxItemPremiumReferralDTO::type), Foundation::key("id", &InboxItemPremiumReferralDTO::id));
};

} // namespace Endpointry
