#include "Outside/Endpointry/DTOs/CommentableModelDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

constexpr auto rawValues = Base::rawValueTable<CommentableModelDTO::Case, std::string_view>({
    {CommentableModelDTO::recipe, "Recipe"},
    {CommentableModelDTO::tip, "Tip"},
    {CommentableModelDTO::contest, "Contest"},
    {CommentableModelDTO::unknown, "Unknown"},
});
static_assert(rawValues.isOneToOne());

} // namespace

CommentableModelDTO::CommentableModelDTO(Case value) : rawValue_(rawValues.rawValue(value)) {}

std::optional<CommentableModelDTO::Case> CommentableModelDTO::knownCase() const { return rawValues.fromRawValue(rawValue_); }

std::span<const CommentableModelDTO::Case> CommentableModelDTO::knownCases() { return rawValues.allCases(); }

} // namespace Endpointry
