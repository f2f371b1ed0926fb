/*
 * Maps an inbox item's recipe in two stages: the cooksnap list is built first, then moved into the
 * entity next to the author and the picture.
 */
#include "TesselAppBase/Main/Entities/Mappers/RecipeWithCooksnapsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CooksnapPreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

namespace TesselAppBase {

Entityset::RecipeWithCooksnaps
RecipeWithCooksnapsMapper::toEntity(const Endpointry::InboxItemRecipeWithCooksnapsDTO& dto) {
    auto cooksnaps = detail::mapList<CooksnapPreviewMapper>(dto.cooksnaps);
    // The count is copied from the transfer object, not taken from the mapped list, so it can
    // differ from the list's size.
    return Entityset::RecipeWithCooksnaps{
        .id = dto.id,
        .title = dto.title,
        .cooksnaps = std::move(cooksnaps),
        .cooksnapsCount = dto.cooksnapsCount,
        .user = UserThumbnailMapper::toEntity(dto.user),
        .image = detail::mapOptional<ImageMapper>(dto.image),
    };
}

} // namespace TesselAppBase
