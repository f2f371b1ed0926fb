/*
 * Holds the shorter form of a perk that PerksResultDTO lists: the redeeming texts of PerkDTO are
 * left out and a free-trial flag is added.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Endpointry/DTOs/ScarcityLabelDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Endpointry {

// A perk as the lists show it.
struct PerkPreviewDTO {
    std::int64_t id = 0;
    std::string title{};
    ImageDTO partnerImage{};
    std::string partnerName{};
    // Initialised from a string so that a preview can be built without arguments.
    ScarcityLabelDTO scarcityLabel{std::string()};
    // PerkDTO has no such member, so the flag has to be taken from the preview.
    bool availableOnFreeTrial = false;

    friend bool operator==(const PerkPreviewDTO &, const PerkPreviewDTO &) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &PerkPreviewDTO::id), Foundation::key("title", &PerkPreviewDTO::title),
        Foundation::key("partner_image", &PerkPreviewDTO::partnerImage),
        Foundation::key("partner_name", &PerkPreviewDTO::partnerName),
        Foundation::key("scarcity_label", &PerkPreviewDTO::scarcityLabel),
        Foundation::key("available_on_free_trial", &PerkPreviewDTO::availableOnFreeTrial));
};

} // namespace Endpointry
