/*
 * Decodes the saved-recipes extra from one flat object, in which the paging fields and the
 * translated identifiers are siblings.
 */
#include "Outside/Endpointry/DTOs/OffsetPaginationWithTranslatedRecipesExtraDTO.hpp"

namespace Endpointry {

OffsetPaginationWithTranslatedRecipesExtraDTO
OffsetPaginationWithTranslatedRecipesExtraDTO::decode(Foundation::Decoder& decoder) {
    auto container = decoder.container();
    // Only the identifiers may be missing; no list at all stays distinct from a list with zero
    // entries.
    return OffsetPaginationWithTranslatedRecipesExtraDTO{
        .pagination = {.totalCount = container.decode<std::int64_t>("total_count"),
                       .links = container.decode<OffsetPaginationLinksDTO>("links")},
        .translatedRecipeIds = container.decodeIfPresent<std::vector<std::int64_t>>("translated_recipe_ids"),
    };
}

} // namespace Endpointry
