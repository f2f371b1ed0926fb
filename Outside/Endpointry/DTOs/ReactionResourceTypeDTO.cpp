#include "Outside/Endpointry/DTOs/ReactionResourceTypeDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

constexpr auto rawValues = Base::rawValueTable<ReactionResourceTypeDTO::Case, std::string_view>({
    {ReactionResourceTypeDTO::recipe, "recipe"},
    {ReactionResourceTypeDTO::comment, "comment"},
    {ReactionResourceTypeDTO::tip, "tip"},
});
static_assert(rawValues.isOneToOne());

} // namespace

ReactionResourceTypeDTO::ReactionResourceTypeDTO(Case value) : rawValue_(rawValues.rawValue(value)) {}

std::optional<ReactionResourceTypeDTO::Case> ReactionResourceTypeDTO::knownCase() const {
    return rawValues.fromRawValue(rawValue_);
}

std::span<const ReactionResourceTypeDTO::Case> ReactionResourceTypeDTO::knownCases() { return rawValues.allCases(); }

} // namespace Endpointry
