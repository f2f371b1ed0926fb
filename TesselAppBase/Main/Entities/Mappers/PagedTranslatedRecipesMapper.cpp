/*
 * Turns a translated-recipes result into an entity page, with TranslatedRecipeMapper for the list
 * and PagableByOffsetExtraMapper for the extra.
 */
#include "TesselAppBase/Main/Entities/Mappers/PagedTranslatedRecipesMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagableByOffsetExtraMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/TranslatedRecipeMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedTranslatedRecipes
PagedTranslatedRecipesMapper::toEntity(const Endpointry::TranslatedRecipesResultDTO& dto) {
    // Mapped before the extra, so an exception from a recipe leaves with no page built.
    auto items = detail::mapList<TranslatedRecipeMapper>(dto.result);
    return Entityset::PagedTranslatedRecipes{.result = std::move(items),
                                             .extra = PagableByOffsetExtraMapper::toEntity(dto.extra)};
}

} // namespace TesselAppBase
