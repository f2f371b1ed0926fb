#include "TesselAppBase/Main/Entities/Mappers/FeedRecipeWithCooksnapsMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/CooksnapPreviewMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedUserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"

namespace TesselAppBase {

Entityset::FeedRecipeWithCooksnaps FeedRecipeWithCooksnapsMapper::toEntity(const Endpointry::FeedRecipeWithCooksnapsDTO& dto) {
    std::vector<Entityset::CooksnapPreview> cooksnaps;
    cooksnaps.reserve(dto.cooksnaps.size());
    for (const auto& element : dto.cooksnaps) cooksnaps.push_back(CooksnapPreviewMapper::toEntity(element));
    return Entityset::FeedRecipeWithCooksnaps{
        .id = dto.id,
        .title = dto.title.value_or(std::string()),
        .image = dto.image ? std::optional(ImageMapper::toEntity(*dto.image)) : std::nullopt,
        .user = FeedUserMapper::toEntity(dto.user),
        .cooksnapsCount = dto.cooksnapsCount,
        .cooksnaps = std::move(cooksnaps),
    };
}

} // namespace TesselAppBase
