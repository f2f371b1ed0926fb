#include "TesselAppBase/Main/Entities/Mappers/RecipePreviewMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"

namespace TesselAppBase {

Entityset::RecipePreview RecipePreviewMapper::toEntity(const Endpointry::RecipePreviewDTO& dto) {
    return Entityset::RecipePreview{
        .id = dto.id,
        .title = dto.title,
        .userId = dto.userId,
        .imageVerticalOffset = dto.imageVerticalOffset,
        .imageHorizontalOffset = dto.imageHorizontalOffset,
        .image = dto.image ? std::optional(ImageMapper::toEntity(*dto.image)) : std::nullopt,
    };
}

} // namespace TesselAppBase
