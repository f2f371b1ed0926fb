#include "TesselAppBase/Main/Entities/Mappers/RecipeWithCooksnapsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CooksnapPreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

namespace TesselAppBase {

Entityset::RecipeWithCooksnaps
RecipeWithCooksnapsMapper::toEntity(const Endpointry::InboxItemRecipeWithCooksnapsDTO& dto) {
    std::vector<Entityset::CooksnapPreview> cooksnaps;
    cooksnaps.reserve(dto.cooksnaps.size());
    for (const auto& cooksnap : dto.cooksnaps) cooksnaps.push_back(CooksnapPreviewMapper::toEntity(cooksnap));
    return Entityset::RecipeWithCooksnaps{
        .id = dto.id,
        .title = dto.title,
        .cooksnaps = std::move(cooksnaps),
        .cooksnapsCount = dto.cooksnapsCount,
        .user = UserThumbnailMapper::toEntity(dto.user),
        .image = dto.image ? std::optional(ImageMapper::toEntity(*dto.image)) : std::nullopt,
    };
}

} // namespace TesselAppBase
