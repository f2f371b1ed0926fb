/*
 * Wraps a single full perk in result and puts the user's claim allowance beside it in extra. Both
 * are plain members, so a default response holds an empty perk and an allowance of zero.
 */
#pragma once

#include "Outside/Entityset/Perk.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>

namespace Entityset {

// One perk with the user's claim allowance.
struct PerkResponse {
    // Has fewer fields than the Extra of PerksResponse, which adds the available perks and the
    // expiries.
    struct Extra {
        // Nothing here keeps this at or below maxPerksPerPeriod; the two are stored independently.
        std::int64_t perksLeft = 0;
        Foundation::Date nextClaimPeriodDate{};
        std::int64_t maxPerksPerPeriod = 0;

        friend bool operator==(const Extra &, const Extra &) = default;

        static constexpr auto codingKeys =
            Foundation::codingKeys(Foundation::key("perks_left", &Extra::perksLeft),
                                   Foundation::key("next_claim_period_date", &Extra::nextClaimPeriodDate),
                                   Foundation::key("max_perks_per_period", &Extra::maxPerksPerPeriod));
    };

    Perk result{};
    Extra extra{};

    friend bool operator==(const PerkResponse &, const PerkResponse &) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &PerkResponse::result),
                                                              Foundation::key("extra", &PerkResponse::extra));
};

} // namespace Entityset
