/*
 * Turns a recipe search result into one flat entity page. The recipes go through RecipeMapper, and
 * the pagination and search metadata, nested in the DTO's extra, are spread over the page's own
 * fields.
 */
#include "TesselAppBase/Main/Entities/Mappers/PagedRecipesMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/OffsetLinksMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PopularSearchRecipeWithCooksnapsMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipeMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedRecipes
PagedRecipesMapper::toEntity(const Endpointry::RecipeWithContextualRecipeSearchMetadataResultDTO& dto) {
    auto recipes = detail::mapList<RecipeMapper>(dto.result);

    const auto& extra = dto.extra;
    // The optional wraps a whole list, so the lambda maps the list only when there is one; a
    // present but empty list stays distinct from an absent one.
    auto previews = detail::mapOptional(extra.popularCooksnapPreviews, [](const auto& list) {
        return detail::mapList<PopularSearchRecipeWithCooksnapsMapper>(list);
    });

    // The query type is looked up only when present, so an absent one and an unknown raw value
    // both end as nullopt and cannot be told apart afterwards.
    return Entityset::PagedRecipes{
        .recipes = std::move(recipes),
        .links = OffsetLinksMapper::toEntity(extra.pagination.links),
        .totalCount = extra.pagination.totalCount,
        .bookmarkedRecipeIds = extra.bookmarkedRecipeIds,
        .queryType = extra.queryType ? Entityset::PagedRecipes::QueryType::fromRawValue(*extra.queryType) : std::nullopt,
        .spellingSuggestions = extra.spellingSuggestions,
        .popularCooksnapPreviews = std::move(previews),
        .popularRecipe = detail::mapOptional<RecipeMapper>(extra.popularRecipe),
        .popularRecipeSubtitle = extra.popularRecipeSubtitle,
    };
}

} // namespace TesselAppBase
