/*
 * Holds the short form of a perk for lists. It shares id, title, partner and scarcity label with
 * Perk, under the same coding keys, but has no instructions or terms.
 */
#pragma once

#include "Outside/Entityset/Image.hpp"
#include "Outside/Entityset/ScarcityLabel.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"

#include <cstdint>
#include <string>

namespace Entityset {

// A perk as the lists show it.
struct PerkPreview {
    std::int64_t id = 0;
    std::string title{};
    Image partnerImage{};
    std::string partnerName{};
    ScarcityLabel scarcityLabel{std::string()};
    // Perk has no such member, so code that holds only the full perk cannot read this from it.
    bool availableOnFreeTrial = false;

    friend bool operator==(const PerkPreview &, const PerkPreview &) = default;

    // A key that Perk also uses should stay the same in both types if the two are to be read
    // alike.
    static constexpr auto codingKeys =
        Foundation::codingKeys(Foundation::key("id", &PerkPreview::id), Foundation::key("title", &PerkPreview::title),
                               Foundation::key("partner_image", &PerkPreview::partnerImage),
                               Foundation::key("partner_name", &PerkPreview::partnerName),
                               Foundation::key("scarcity_label", &PerkPreview::scarcityLabel),
                               Foundation::key("available_on_free_trial", &PerkPreview::availableOnFreeTrial));
};

} // namespace Entityset
