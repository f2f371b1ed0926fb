#include "Outside/Endpointry/DTOs/ClickActionDTO.hpp"

#include "Outside/Entityset/Comment.hpp"
#include "Platform/Base/RawEnum.hpp"

namespace Endpointry {

namespace {

using Model = Entityset::Comment::ClickAction;

// The model case each known case stands for; the texts are the model's, as the two are bridged by
// raw value.
constexpr auto modelCases = Base::rawValueTable<ClickActionDTO::Case, Model::Case>({
    {ClickActionDTO::showCommentable, Model::showCommentable},
    {ClickActionDTO::showThread, Model::showThread},
});
static_assert(modelCases.isOneToOne());

} // namespace

ClickActionDTO::ClickActionDTO(Case value) : rawValue_(Model(modelCases.rawValue(value)).rawValue()) {}

std::optional<ClickActionDTO::Case> ClickActionDTO::knownCase() const {
    const auto model = Model::fromRawValue(rawValue_);
    if (!model) return std::nullopt;
    return modelCases.fromRawValue(*model);
}

std::span<const ClickActionDTO::Case> ClickActionDTO::knownCases() { return modelCases.allCases(); }

} // namespace Endpointry
