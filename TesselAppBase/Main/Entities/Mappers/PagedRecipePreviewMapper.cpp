#include "TesselAppBase/Main/Entities/Mappers/PagedRecipePreviewMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/PagableByOffsetExtraMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/RecipePreviewMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PagedRecipePreview PagedRecipePreviewMapper::toEntity(const Endpointry::EligibleRecipesResultDTO& dto) {
    std::vector<Entityset::RecipePreview> items;
    items.reserve(dto.result.size());
    for (const auto& item : dto.result) items.push_back(RecipePreviewMapper::toEntity(item));
    return Entityset::PagedRecipePreview{.result = std::move(items),
                                         .extra = PagableByOffsetExtraMapper::toEntity(dto.extra)};
}

} // namespace TesselAppBase
