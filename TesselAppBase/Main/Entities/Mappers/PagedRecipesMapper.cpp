#include "TesselAppBase/Main/Entities/Mappers/PagedRecipesMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/OffsetLinksMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PopularSearchRecipeWithCooksnapsMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedRecipes
PagedRecipesMapper::toEntity(const Endpointry::RecipeWithContextualRecipeSearchMetadataResultDTO& dto) {
    std::vector<Entityset::Recipe> recipes;
    recipes.reserve(dto.result.size());
    for (const auto& recipe : dto.result) recipes.push_back(RecipeMapper::toEntity(recipe));

    const auto& extra = dto.extra;
    std::optional<std::vector<Entityset::PopularSearchRecipeWithCooksnaps>> previews;
    if (extra.popularCooksnapPreviews) {
        previews.emplace();
        previews->reserve(extra.popularCooksnapPreviews->size());
        for (const auto& preview : *extra.popularCooksnapPreviews)
            previews->push_back(PopularSearchRecipeWithCooksnapsMapper::toEntity(preview));
    }

    return Entityset::PagedRecipes{
        .recipes = std::move(recipes),
        .links = OffsetLinksMapper::toEntity(extra.pagination.links),
        .totalCount = extra.pagination.totalCount,
        .bookmarkedRecipeIds = extra.bookmarkedRecipeIds,
        .queryType = extra.queryType ? Entityset::PagedRecipes::QueryType::fromRawValue(*extra.queryType) : std::nullopt,
        .spellingSuggestions = extra.spellingSuggestions,
        .popularCooksnapPreviews = std::move(previews),
        .popularRecipe = extra.popularRecipe ? std::optional(RecipeMapper::toEntity(*extra.popularRecipe)) : std::nullopt,
        .popularRecipeSubtitle = extra.popularRecipeSubtitle,
    };
}

} // namespace TesselAppBase
