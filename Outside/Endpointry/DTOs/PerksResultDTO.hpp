/*
 * Models the response that lists claimable perks: the previews arrive under "result" and the
 * allowance under "extra", which in turn holds a list of upcoming expiries. Each level maps its
 * members to JSON keys, except the expiry reason, which is a single text. That reason keeps
 * whatever text it was given and is matched to a known case only on request.
 */
#pragma once

#include "Outside/Endpointry/DTOs/PerkPreviewDTO.hpp"
#include "Platform/Foundation/Coding/CodingKeys.hpp"
#include "Platform/Foundation/Values/Date.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Endpointry {

// The perks a user can claim, with the claim allowance and the perks about to expire.
struct PerksResultDTO {
    struct Extra {
        // A count of claimed perks that lapse at one date, and why.
        struct PerkExpiry {
            // Why perks lapse. Open: any text is held; the known ones have a case.
            class Reason {
            public:
                enum Case : std::uint8_t {
                    claimPeriodEnd,
                    subscriptionEnd,
                };
                // Marks the reason as coded by its bare text, through rawValue and fromRawValue,
                // so it has no coding keys.
                static constexpr bool codesAsRawValue = true;

                // Implicit, so a bare case can be passed or compared where a Reason is expected;
                // claimPeriodEnd is then held as "claim_period_end".
                Reason(Case value);
                // Any text, known or not.
                explicit Reason(std::string rawValue) : rawValue_(std::move(rawValue)) {}

                const std::string &rawValue() const { return rawValue_; }
                // Absent for a text outside the known ones, so callers need a fallback; rawValue
                // still returns that text unchanged.
                std::optional<Case> knownCase() const;
                // Returns a value for any text, so a new reason from the server is kept rather
                // than refused here.
                static std::optional<Reason> fromRawValue(std::string_view raw) { return Reason(std::string(raw)); }
                static std::span<const Case> knownCases();

                friend bool operator==(const Reason &, const Reason &) = default;

            private:
                std::string rawValue_{};
            };

            Foundation::Date expiry{};
            std::int64_t count = 0;
            // Reason has no default constructor, so a string is passed to keep PerkExpiry
            // constructible without arguments.
            Reason reason{std::string()};

            friend bool operator==(const PerkExpiry &, const PerkExpiry &) = default;

            static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("expiry", &PerkExpiry::expiry),
                                                                      Foundation::key("count", &PerkExpiry::count),
                                                                      Foundation::key("reason", &PerkExpiry::reason));
        };

        std::int64_t perksLeft = 0;
        std::int64_t availablePerks = 0;
        // Each entry has its own date, count and reason, so perks lapsing at different dates need
        // separate entries.
        std::vector<PerkExpiry> perkExpiries{};
        std::int64_t maxPerksPerPeriod = 0;
        Foundation::Date nextClaimPeriodDate{};

        friend bool operator==(const Extra &, const Extra &) = default;

        static constexpr auto codingKeys =
            Foundation::codingKeys(Foundation::key("perks_left", &Extra::perksLeft),
                                   Foundation::key("available_perks", &Extra::availablePerks),
                                   Foundation::key("perk_expiries", &Extra::perkExpiries),
                                   Foundation::key("max_perks_per_period", &Extra::maxPerksPerPeriod),
                                   Foundation::key("next_claim_period_date", &Extra::nextClaimPeriodDate));
    };

    std::vector<PerkPreviewDTO> result{};
    Extra extra{};

    friend bool operator==(const PerksResultDTO &, const PerksResultDTO &) = default;

    static constexpr auto codingKeys = Foundation::codingKeys(Foundation::key("result", &PerksResultDTO::result),
                                                              Foundation::key("extra", &PerksResultDTO::extra));
};

} // namespace Endpointry
