/*
 * Pairs a recipe's id with its cooksnap previews, each mapped by CooksnapPreviewMapper.
 */
#include "TesselAppBase/Main/Entities/Mappers/PopularSearchRecipeWithCooksnapsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CooksnapPreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

#include <utility>
#include <vector>

namespace TesselAppBase {

Entityset::PopularSearchRecipeWithCooksnaps
PopularSearchRecipeWithCooksnapsMapper::toEntity(const Endpointry::PopularSearchRecipeWithCooksnapsDTO& dto) {
    // An empty list gives an entity with the id and no previews; the recipe itself is not dropped.
    auto cooksnaps = detail::mapList<CooksnapPreviewMapper>(dto.cooksnaps);
    return Entityset::PopularSearchRecipeWithCooksnaps{.id = dto.id, .cooksnaps = std::move(cooksnaps)};
}

} // namespace TesselAppBase
