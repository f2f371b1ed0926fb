/*
 * Holds the list of perk previews in result and the claim allowance in extra. Inside extra, each
 * PerkExpiry groups a number of perks under one date and one reason. The nested types carry their
 * own coding keys, so the outer list names just result and extra.
 */
#pragma once

#include "Outside/Entityset/PerkPreview.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Entityset {

// The perks a user can claim, with the claim allowance and the perks about to expire.
struct PerksResponse {
    // A separate type from the Extra of PerkResponse, though three of its fields and their keys
    // are the same; a change to those has to be made in both.
    struct Extra {
        // A count of claimed perks that lapse at one date, and why.
        struct PerkExpiry {
            // Why perks lapse. Any text is a reason.
            class Reason {
            public:
                // Marks the type as one that is coded by its raw text, which is why it has no
                // codingKeys.
                static constexpr bool codesAsRawValue = true;

                // Explicit, so a plain string does not turn into a reason unnoticed.
                explicit Reason(std::string rawValue) : rawValue_(std::move(rawValue)) {}

                // Returns a reference into this object, so it must not outlive the Reason.
                const std::string &rawValue() const { return rawValue_; }
                // Never absent.
                static std::optional<Reason> fromRawValue(std::string_view raw) { return Reason(std::string(raw)); }

                // Compares the text exactly: reasons that differ just in letter case are unequal.
                friend bool operator==(const Reason &, const Reason &) = default;

            private:
                std::string rawValue_{};
            };

            Foundation::Date expiry{};
            std::int64_t count = 0;
            // Reason has no default constructor, so it needs this initializer for PerkExpiry to be
            // default-constructible.
            Reason reason{std::string()};

            friend bool operator==(const PerkExpiry &, const PerkExpiry &) = default;

            static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("expiry", &PerkExpiry::expiry),
                                                                      Foundation::key("count", &PerkExpiry::count),
                                                                      Foundation::key("reason", &PerkExpiry::reason));
        };

        std::int64_t perksLeft = 0;
        std::int64_t availablePerks = 0;
        std::int64_t maxPerksPerPeriod = 0;
        Foundation::Date nextClaimPeriodDate{};
        // An empty list stands for no expiries; it is not optional, so a missing list has no state
        // of its own.
        std::vector<PerkExpiry> perkExpiries{};

        friend bool operator==(const Extra &, const Extra &) = default;

        static constexpr auto codingKeys =
            Foundation::codingKeys(Foundation::key("perks_left", &Extra::perksLeft),
                                   Foundation::key("available_perks", &Extra::availablePerks),
                                   Foundation::key("max_perks_per_period", &Extra::maxPerksPerPeriod),
                                   Foundation::key("next_claim_period_date", &Extra::nextClaimPeriodDate),
                                   Foundation::key("perk_expiries", &Extra::perkExpiries));
    };

    std::vector<PerkPreview> result{};
    Extra extra{};

    friend bool operator==(const PerksResponse &, const PerksResponse &) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &PerksResponse::result),
                                                              Foundation::key("extra", &PerksResponse::extra));
};

} // namespace Entityset
