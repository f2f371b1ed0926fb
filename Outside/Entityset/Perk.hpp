/*
 * Describes one perk in full, including the redemption texts that PerkPreview leaves out, and ties
 * each member to its coding key.
 */
#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/ScarcityLabel.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Entityset {

// An offer of a partner company that a user can claim, with how to redeem it.
struct Perk {
    std::int64_t id = 0;
    std::string title{};
    Image partnerImage{};
    std::string partnerName{};
    std::string instructions{};
    std::string termsAndConditions{};
    // Starts from an empty text, so a Perk can be created before its label is known.
    ScarcityLabel scarcityLabel{std::string()};

    friend bool operator==(const Perk &, const Perk &) = default;

    // A new member joins the defaulted == by itself, but it must be listed here by hand to have a
    // key.
    static constexpr auto codingKeys = Foundation::codingKeys(
        Foundation::key("id", &Perk::id), Foundation::key("title", &Perk::title),
        Foundation::key("partner_image", &Perk::partnerImage), Foundation::key("partner_name", &Perk::partnerName),
        Foundation::key("instructions", &Perk::instructions),
        Foundation::key("terms_and_conditions", &Perk::termsAndConditions),
        Foundation::key("scarcity_label", &Perk::scarcityLabel));
};

} // namespace Entityset
