/*
 * Flattens an author preview into one value, with the picture going through ImageMapper and the
 * author through UserThumbnailMapper.
 */
#include "TesselAppBase/Main/Entities/Mappers/RecipeThumbnailTitleAndUserMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

namespace TesselAppBase {

Entityset::RecipeThumbnailTitleAndUser
RecipeThumbnailTitleAndUserMapper::toEntity(const Endpointry::RecipeAndAuthorPreviewDTO& dto) {
    // Designated initializers must follow the entity's declaration order, and here the horizontal
    // offset comes before the vertical one, the reverse of RecipePreview.
    return Entityset::RecipeThumbnailTitleAndUser{
        .id = dto.id,
        .title = dto.title.value_or(std::string()),
        .image = detail::mapOptional<ImageMapper>(dto.image),
        .imageHorizontalOffset = dto.imageHorizontalOffset,
        .imageVerticalOffset = dto.imageVerticalOffset,
        .user = UserThumbnailMapper::toEntity(dto.user),
    };
}

} // namespace TesselAppBase
