#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Endpointry/DTOs/ScarcityLabelDTO.hpp"
#include "Platform/Foundation/Coding/Decoder.hpp"
#include "Platform/Foundation/URLs/URL.hpp"

#include <cstdint>
#include <string>

namespace Endpointry {

// A perk the member has claimed, with its voucher and where to redeem it. The redemption link
// is required and a URL has no empty value, so the value is decoded by hand.
struct ClaimedPerkDTO {
    std::int64_t id = 0;
    std::string title{};
    ImageDTO partnerImage{};
    std::string partnerName{};
    bool expired = false;
    std::string instructions{};
    std::string termsAndConditions{};
    std::string voucherCode{};
    Foundation::URL redemptionLink;
    ScarcityLabelDTO scarcityLabel{std::string()};
    bool availableOnFreeTrial = false;

    friend bool operator==(const ClaimedPerkDTO&, const ClaimedPerkDTO&) = default;

    // Keys "id", "title", "partner_image", "partner_name", "expired", "instructions",
    // "terms_and_conditions", "voucher_code", "redemption_link", "scarcity_label",
    // "available_on_free_trial"; every one required.
    static ClaimedPerkDTO decode(Foundation::Decoder& decoder);
};

} // namespace Endpointry
