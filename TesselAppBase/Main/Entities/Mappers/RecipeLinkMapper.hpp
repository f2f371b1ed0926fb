#pragma once

#include "Outside/Endpointry/DTOs/InboxItemRecipeLinkDTO.hpp"
#include "Outside/Endpointry/DTOs/RecipeLinkDTO.hpp"
#include "Outside/Entityset/RecipeLink.hpp"

#include <cstdint>
#include <optional>

namespace TesselAppBase {

// Links to a recipe, a tip, both or neither: each target is mapped on its own, none wins.
struct RecipeLinkMapper {
    RecipeLinkMapper() = delete;

    static Entityset::RecipeLink toEntity(const Endpointry::RecipeLinkDTO& dto);
    // The same link as carried by an inbox item.
    static Entityset::RecipeLink toEntity(const Endpointry::InboxItemRecipeLinkDTO& dto);

private:
    static Entityset::RecipeLink recipeLink(std::int64_t id,
                                            const std::optional<Endpointry::RecipePreviewDTO>& targetRecipe,
                                            const std::optional<Endpointry::TipDTO>& targetTip);
};

} // namespace TesselAppBase
