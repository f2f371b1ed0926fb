#include "Outside/Endpointry/DTOs/CommentableModelDTO.hpp"

#include "Outside/Entityset/Comment.hpp"
#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

using Model = Entityset::Comment::Commentable::Model;

// The model case each known case stands for; the texts are the model's, as the two are bridged by
// raw value.
constexpr auto modelCases = Base::rawValueTable<CommentableModelDTO::Case, Model::Case>({
    {CommentableModelDTO::recipe, Model::recipe},
    {CommentableModelDTO::tip, Model::tip},
    {CommentableModelDTO::contest, Model::contest},
    {CommentableModelDTO::unknown, Model::unknown},
});
static_assert(modelCases.isOneToOne());

} // namespace

CommentableModelDTO::CommentableModelDTO(Case value) : rawValue_(Model(modelCases.rawValue(value)).rawValue()) {}

std::optional<CommentableModelDTO::Case> CommentableModelDTO::knownCase() const {
    const auto model = Model::fromRawValue(rawValue_);
    if (!model) return std::nullopt;
    return modelCases.fromRawValue(*model);
}

std::span<const CommentableModelDTO::Case> CommentableModelDTO::knownCases() { return modelCases.allCases(); }

} // namespace Endpointry
