/*
 * Decodes a recipe search's extra from one flat object, filling the nested pagination and the
 * optional findings beside it.
 */
#include "Outside/Endpointry/DTOs/OffsetPaginationWithRecipeSearchMetadataExtraDTO.hpp"

namespace Endpointry {

OffsetPaginationWithRecipeSearchMetadataExtraDTO
OffsetPaginationWithRecipeSearchMetadataExtraDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // The first two keys go through decode, so their absence is an error; the others go through
    // decodeIfPresent and may be missing. A missing "bookmarked_recipe_ids" leaves no value, while
    // an empty array gives a list of zero entries.
    return OffsetPaginationWithRecipeSearchMetadataExtraDTO{
        .pagination = {.totalCount = container.decode<std::int64_t>("total_count"),
                       .links = container.decode<OffsetPaginationLinksDTO>("links")},
        .spellingSuggestions = container.decodeIfPresent<std::vector<std::string>>("spelling_suggestions"),
        .queryType = container.decodeIfPresent<std::string>("query_type"),
        .bookmarkedRecipeIds = container.decodeIfPresent<std::vector<std::int64_t>>("bookmarked_recipe_ids"),
        .popularCooksnapPreviews =
            container.decodeIfPresent<std::vector<PopularSearchRecipeWithCooksnapsDTO>>("popular_cooksnap_previews"),
        .popularRecipe = container.decodeIfPresent<RecipeDTO>("popular_recipe"),
        .popularRecipeSubtitle = container.decodeIfPresent<std::string>("popular_recipe_subtitle"),
    };
}

} // namespace Endpointry
