#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/ScarcityLabel.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <string>

namespace Entityset {

// A perk the member has claimed, with what it takes to redeem it.
struct ClaimedPerk {
    std::int64_t id = 0;
    std::string title{};
    Image partnerImage{};
    std::string partnerName{};
    bool expired = false;
    std::string instructions{};
    std::string termsAndConditions{};
    std::string voucherCode{};
    Foundation::URL redemptionLink;
    ScarcityLabel scarcityLabel{std::string()};
    bool availableOnFreeTrial = false;

    friend bool operator==(const ClaimedPerk&, const ClaimedPerk&) = default;
};

} // namespace Entityset
