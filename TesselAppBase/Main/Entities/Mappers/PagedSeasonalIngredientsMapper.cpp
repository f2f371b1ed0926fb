/*
 * Turns a seasonal-ingredients result into an entity page, with SeasonalIngredientPreviewMapper
 * for the list and PagableByOffsetExtraMapper for the extra.
 */
#include "TesselAppBase/Main/Entities/Mappers/PagedSeasonalIngredientsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/PagableByOffsetExtraMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/SeasonalIngredientPreviewMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedSeasonalIngredients
PagedSeasonalIngredientsMapper::toEntity(const Endpointry::SeasonalIngredientPreviewResultDTO& dto) {
    // Mapped in full before the page is built, then moved into it, so the vector is not copied.
    auto items = detail::mapList<SeasonalIngredientPreviewMapper>(dto.result);
    return Entityset::PagedSeasonalIngredients{.values = std::move(items),
                                               .extra = PagableByOffsetExtraMapper::toEntity(dto.extra)};
}

} // namespace TesselAppBase
