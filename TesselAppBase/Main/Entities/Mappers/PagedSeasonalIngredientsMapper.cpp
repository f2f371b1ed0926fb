#include "TesselAppBase/Main/Entities/Mappers/PagedSeasonalIngredientsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/PagableByOffsetExtraMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/SeasonalIngredientPreviewMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedSeasonalIngredients
PagedSeasonalIngredientsMapper::toEntity(const Endpointry::SeasonalIngredientPreviewResultDTO& dto) {
    std::vector<Entityset::SeasonalIngredientPreview> items;
    items.reserve(dto.result.size());
    for (const auto& item : dto.result) items.push_back(SeasonalIngredientPreviewMapper::toEntity(item));
    return Entityset::PagedSeasonalIngredients{.values = std::move(items),
                                               .extra = PagableByOffsetExtraMapper::toEntity(dto.extra)};
}

} // namespace TesselAppBase
