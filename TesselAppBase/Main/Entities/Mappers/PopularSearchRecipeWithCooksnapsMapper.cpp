#include "TesselAppBase/Main/Entities/Mappers/PopularSearchRecipeWithCooksnapsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CooksnapPreviewMapper.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PopularSearchRecipeWithCooksnaps
PopularSearchRecipeWithCooksnapsMapper::toEntity(const Endpointry::PopularSearchRecipeWithCooksnapsDTO& dto) {
    std::vector<Entityset::CooksnapPreview> cooksnaps;
    cooksnaps.reserve(dto.cooksnaps.size());
    for (const auto& cooksnap : dto.cooksnaps) cooksnaps.push_back(CooksnapPreviewMapper::toEntity(cooksnap));
    return Entityset::PopularSearchRecipeWithCooksnaps{.id = dto.id, .cooksnaps = std::move(cooksnaps)};
}

} // namespace TesselAppBase
