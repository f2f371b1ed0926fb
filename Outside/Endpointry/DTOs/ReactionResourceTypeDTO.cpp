#include "Outside/Endpointry/DTOs/ReactionResourceTypeDTO.hpp"

#include "Outside/Entityset/ReactionResourceType.hpp"
#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

using Model = Entityset::ReactionResourceType;

// The model kind each known kind stands for; the texts are the model's, as the two are bridged by
// raw value.
constexpr auto modelCases = Base::rawValueTable<ReactionResourceTypeDTO::Case, Model::Case>({
    {ReactionResourceTypeDTO::recipe, Model::recipe},
    {ReactionResourceTypeDTO::comment, Model::comment},
    {ReactionResourceTypeDTO::tip, Model::tip},
});
static_assert(modelCases.isOneToOne());

} // namespace

ReactionResourceTypeDTO::ReactionResourceTypeDTO(Case value)
    : rawValue_(Model(modelCases.rawValue(value)).rawValue()) {}

std::optional<ReactionResourceTypeDTO::Case> ReactionResourceTypeDTO::knownCase() const {
    const auto model = Model::fromRawValue(rawValue_);
    if (!model) return std::nullopt;
    return modelCases.fromRawValue(*model);
}

std::span<const ReactionResourceTypeDTO::Case> ReactionResourceTypeDTO::knownCases() { return modelCases.allCases(); }

} // namespace Endpointry
