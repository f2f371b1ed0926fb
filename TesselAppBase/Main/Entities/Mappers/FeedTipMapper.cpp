#include "TesselAppBase/Main/Entities/Mappers/FeedTipMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedUserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"

namespace TesselAppBase {

namespace {

template <class TipDTO>
Entityset::FeedTip tip(const TipDTO& dto, Entityset::FeedUser user) {
    std::vector<Entityset::Image> images;
    images.reserve(dto.images.size());
    for (const auto& image : dto.images) images.push_back(ImageMapper::toEntity(image));
    return Entityset::FeedTip{
        .id = dto.id,
        .title = dto.title.value_or(std::string()),
        .mainDescription = dto.mainDescription.value_or(std::string()),
        .descriptions = dto.descriptions,
        .coverImage = dto.coverImage ? std::optional(ImageMapper::toEntity(*dto.coverImage)) : std::nullopt,
        .images = std::move(images),
        .user = std::move(user),
        .publishedAt = dto.publishedAt,
    };
}

} // namespace

Entityset::FeedTip FeedTipMapper::toEntity(const Endpointry::FeedEnrichedTipDTO& dto) {
    return tip(dto, FeedUserMapper::toEntity(dto.user));
}

Entityset::FeedTip FeedTipMapper::toEntity(const Endpointry::FeedTipDTO& dto, const Entityset::FeedUser& user) {
    return tip(dto, user);
}

} // namespace TesselAppBase
