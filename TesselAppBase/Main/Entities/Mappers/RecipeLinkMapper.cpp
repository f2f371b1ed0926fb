/*
 * Maps recipe links from two DTO types. Both toEntity overloads pass their id and optional targets
 * to recipeLink(), so a link is built the same way wherever it came from.
 */
#include "TesselAppBase/Main/Entities/Mappers/RecipeLinkMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::RecipeLink RecipeLinkMapper::toEntity(const Endpointry::RecipeLinkDTO& dto) {
    return recipeLink(dto.id, dto.targetRecipe, dto.targetTip);
}

Entityset::RecipeLink RecipeLinkMapper::toEntity(const Endpointry::InboxItemRecipeLinkDTO& dto) {
    return recipeLink(dto.id, dto.targetRecipe, dto.targetTip);
}

Entityset::RecipeLink RecipeLinkMapper::recipeLink(std::int64_t id,
                                                   const std::optional<Endpointry::RecipePreviewDTO>& targetRecipe,
                                                   const std::optional<Endpointry::TipDTO>& targetTip) {
    // Both targets start out unset, so a DTO with neither gives a link with the id alone.
    Entityset::RecipeLink link{.id = id};
    // A missing title becomes an empty string: a target with id 7 and no title gives {7, ""}.
    // Readers cannot tell that from a title that was empty.
    if (targetRecipe)
        link.targetRecipe =
            Entityset::RecipeIdAndTitle{.id = targetRecipe->id, .title = targetRecipe->title.value_or(std::string())};
    // Same title rule, but a missing cover image stays absent.
    if (targetTip)
        link.targetTip = Entityset::TipIdAndTitle{
            .id = targetTip->id,
            .title = targetTip->title.value_or(std::string()),
            .coverImage = detail::mapOptional<ImageMapper>(targetTip->coverImage),
        };
    return link;
}

} // namespace TesselAppBase
