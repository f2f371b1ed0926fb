/*
 * Maps the known scarcity cases to their texts and back through one table, so almostGone is held
 * as "almost_gone" and that text gives almostGone again.
 */
#include "Outside/Endpointry/DTOs/ScarcityLabelDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

constexpr auto rawValues = Base::rawValueTable<ScarcityLabelDTO::Case, std::string_view>({
    {ScarcityLabelDTO::none, "none"},
    {ScarcityLabelDTO::limited, "limited"},
    {ScarcityLabelDTO::almostGone, "almost_gone"},
});
// A case or text listed twice would make the lookup ambiguous, so it stops the build.
static_assert(rawValues.isOneToOne());

} // namespace

ScarcityLabelDTO::ScarcityLabelDTO(Case value) : rawValue_(rawValues.rawValue(value)) {}

std::optional<ScarcityLabelDTO::Case> ScarcityLabelDTO::knownCase() const { return rawValues.fromRawValue(rawValue_); }

std::span<const ScarcityLabelDTO::Case> ScarcityLabelDTO::knownCases() { return rawValues.allCases(); }

} // namespace Endpointry
