/*
 * Turns the same transfer object that RecipeThumbnailTitleAndUserMapper reads into a smaller value
 * without the picture crop. The author is required and goes through UserThumbnailMapper, so a
 * missing author name ends up as empty text too.
 */
#include "TesselAppBase/Main/Entities/Mappers/RecipeWithAuthorPreviewMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

namespace TesselAppBase {

Entityset::RecipeWithAuthorPreview
RecipeWithAuthorPreviewMapper::toEntity(const Endpointry::RecipeAndAuthorPreviewDTO& dto) {
    return Entityset::RecipeWithAuthorPreview{
        .id = dto.id,
        .title = dto.title.value_or(std::string()),
        .image = detail::mapOptional<ImageMapper>(dto.image),
        .user = UserThumbnailMapper::toEntity(dto.user),
    };
}

} // namespace TesselAppBase
