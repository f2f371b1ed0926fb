/*
 * Backs the open expiry-reason type with one compile-time table of cases and wire texts, read in
 * both directions.
 */
#include "Outside/Endpointry/DTOs/PerksResultDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

using Reason = PerksResultDTO::Extra::PerkExpiry::Reason;

constexpr auto reasons = Base::rawValueTable<Reason::Case, std::string_view>({
    {Reason::claimPeriodEnd, "claim_period_end"},
    {Reason::subscriptionEnd, "subscription_end"},
});
// The lookup by text needs distinct entries, so a duplicate stops the build.
static_assert(reasons.isOneToOne());

} // namespace

Reason::Reason(Case value) : rawValue_(reasons.rawValue(value)) {}

// The held text "subscription_end" gives subscriptionEnd; a text outside the table gives nothing.
std::optional<Reason::Case> Reason::knownCase() const { return reasons.fromRawValue(rawValue_); }

std::span<const Reason::Case> Reason::knownCases() { return reasons.allCases(); }

} // namespace Endpointry
