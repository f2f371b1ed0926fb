#include "Outside/Endpointry/DTOs/CommentLabelDTO.hpp"

#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

constexpr auto rawValues = Base::rawValueTable<CommentLabelDTO::Case, std::string_view>({
    {CommentLabelDTO::question, "question"},
    {CommentLabelDTO::cooksnap, "cooksnap"},
});
static_assert(rawValues.isOneToOne());

} // namespace

CommentLabelDTO::CommentLabelDTO(Case value) : rawValue_(rawValues.rawValue(value)) {}

std::optional<CommentLabelDTO::Case> CommentLabelDTO::knownCase() const { return rawValues.fromRawValue(rawValue_); }

std::span<const CommentLabelDTO::Case> CommentLabelDTO::knownCases() { return rawValues.allCases(); }

} // namespace Endpointry
