/*
 * Turns an eligible-recipes result into an entity page, with RecipePreviewMapper for the list and
 * PagableByOffsetExtraMapper for the extra.
 */
#include "TesselAppBase/Main/Entities/Mappers/PagedRecipePreviewMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagableByOffsetExtraMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipePreviewMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedRecipePreview PagedRecipePreviewMapper::toEntity(const Endpointry::EligibleRecipesResultDTO& dto) {
    auto items = detail::mapList<RecipePreviewMapper>(dto.result);
    // This entity calls its list result, where the bookmark and tip pages call theirs values.
    return Entityset::PagedRecipePreview{.result = std::move(items),
                                         .extra = PagableByOffsetExtraMapper::toEntity(dto.extra)};
}

} // namespace TesselAppBase
