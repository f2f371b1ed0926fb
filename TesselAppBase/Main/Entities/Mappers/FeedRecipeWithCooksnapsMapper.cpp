/*
 * Builds a recipe entity together with previews of its cooksnaps. The user is mapped straight from
 * the recipe's own data, so no index of the page is involved.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedRecipeWithCooksnapsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CooksnapPreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedUserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::FeedRecipeWithCooksnaps FeedRecipeWithCooksnapsMapper::toEntity(const Endpointry::FeedRecipeWithCooksnapsDTO& dto) {
    // Mapped before the user and image, so a throw here comes first. With a count of 12 and 3
    // cooksnaps sent, the entity keeps 12 and 3.
    auto cooksnaps = detail::mapList<CooksnapPreviewMapper>(dto.cooksnaps);
    return Entityset::FeedRecipeWithCooksnaps{
        .id = dto.id,
        .title = dto.title.value_or(std::string()),
        .image = detail::mapOptional<ImageMapper>(dto.image),
        .user = FeedUserMapper::toEntity(dto.user),
        .cooksnapsCount = dto.cooksnapsCount,
        .cooksnaps = std::move(cooksnaps),
    };
}

} // namespace TesselAppBase
