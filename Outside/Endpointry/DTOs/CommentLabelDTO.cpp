#include "Outside/Endpointry/DTOs/CommentLabelDTO.hpp"

#include "Outside/Entityset/Comment.hpp"
#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

using Model = Entityset::Comment::Label;

// The model case each known case stands for; the texts are the model's, as the two are bridged by
// raw value.
constexpr auto modelCases = Base::rawValueTable<CommentLabelDTO::Case, Model::Case>({
    {CommentLabelDTO::question, Model::question},
    {CommentLabelDTO::cooksnap, Model::cooksnap},
});
static_assert(modelCases.isOneToOne());

} // namespace

CommentLabelDTO::CommentLabelDTO(Case value) : rawValue_(Model(modelCases.rawValue(value)).rawValue()) {}

std::optional<CommentLabelDTO::Case> CommentLabelDTO::knownCase() const {
    const auto model = Model::fromRawValue(rawValue_);
    if (!model) return std::nullopt;
    return modelCases.fromRawValue(*model);
}

std::span<const CommentLabelDTO::Case> CommentLabelDTO::knownCases() { return modelCases.allCases(); }

} // namespace Endpointry
