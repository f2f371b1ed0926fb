/*
 * Pairs one full perk with the user's claim allowance, which arrive as the sibling objects
 * "result" and "extra" of a response.
 */
#pragma once

#include "Outside/Endpointry/DTOs/PerkDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>

namespace Endpointry {

// One perk with the user's claim allowance.
struct PerkResultDTO {
    // A type of its own, apart from PerksResultDTO::Extra, which has the same three keys and adds
    // "available_perks" and "perk_expiries". A change to a shared key has to be made in both.
    struct Extra {
        std::int64_t perksLeft = 0;
        Foundation::Date nextClaimPeriodDate{};
        std::int64_t maxPerksPerPeriod = 0;

        friend bool operator==(const Extra &, const Extra &) = default;

        static constexpr auto codingKeys =
            Foundation::codingKeys(Foundation::key("perks_left", &Extra::perksLeft),
                                   Foundation::key("next_claim_period_date", &Extra::nextClaimPeriodDate),
                                   Foundation::key("max_perks_per_period", &Extra::maxPerksPerPeriod));
    };

    PerkDTO result{};
    Extra extra{};

    friend bool operator==(const PerkResultDTO &, const PerkResultDTO &) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &PerkResultDTO::result),
                                                              Foundation::key("extra", &PerkResultDTO::extra));
};

} // namespace Endpointry
