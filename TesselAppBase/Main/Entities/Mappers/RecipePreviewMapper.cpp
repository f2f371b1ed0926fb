/*
 * Copies a preview field by field and sends only the picture through ImageMapper. The title is
 * handed over as the optional it is, unlike the author previews, which replace a missing one with
 * empty text.
 */
#include "TesselAppBase/Main/Entities/Mappers/RecipePreviewMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::RecipePreview RecipePreviewMapper::toEntity(const Endpointry::RecipePreviewDTO& dto) {
    return Entityset::RecipePreview{
        .id = dto.id,
        .title = dto.title,
        .userId = dto.userId,
        .imageVerticalOffset = dto.imageVerticalOffset,
        .imageHorizontalOffset = dto.imageHorizontalOffset,
        .image = detail::mapOptional<ImageMapper>(dto.image),
    };
}

} // namespace TesselAppBase
