/*
 * Holds a perk in full, with the texts needed to redeem it, and pairs each member with its JSON
 * key. PerkResultDTO embeds it as its result.
 */
#pragma once

#include "Outside/Endpointry/DTOs/ImageDTO.hpp"
#include "Outside/Endpointry/DTOs/ScarcityLabelDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Endpointry {

// An offer of a partner company that a user can claim, with how to redeem it.
struct PerkDTO {
    std::int64_t id = 0;
    std::string title{};
    ImageDTO partnerImage{};
    std::string partnerName{};
    // Given a string explicitly so that a PerkDTO can be built without arguments, as the result
    // member of PerkResultDTO is.
    ScarcityLabelDTO scarcityLabel{std::string()};
    std::string instructions{};
    std::string termsAndConditions{};

    friend bool operator==(const PerkDTO &, const PerkDTO &) = default;

    // A new member needs an entry here to be coded, whereas the defaulted comparison picks it up
    // by itself.
    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &PerkDTO::id), Foundation::key("title", &PerkDTO::title),
                               Foundation::key("partner_image", &PerkDTO::partnerImage),
                               Foundation::key("partner_name", &PerkDTO::partnerName),
                               Foundation::key("scarcity_label", &PerkDTO::scarcityLabel),
                               Foundation::key("instructions", &PerkDTO::instructions),
                               Foundation::key("terms_and_conditions", &PerkDTO::termsAndConditions));
};

} // namespace Endpointry
