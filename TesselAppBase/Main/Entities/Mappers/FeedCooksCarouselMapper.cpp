#include "TesselAppBase/Main/Entities/Mappers/FeedCooksCarouselMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedCookMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSideLoadedData.hpp"

namespace TesselAppBase {

Entityset::FeedCooksCarousel FeedCooksCarouselMapper::toEntity(const Endpointry::FeedCooksCarouselDTO& dto,
                                  const std::vector<Endpointry::FeedItemPolymorphicDTO>& data) {
    FeedSideLoadedData index(data);
    return toEntity(dto, index);
}

Entityset::FeedCooksCarousel FeedCooksCarouselMapper::toEntity(const Endpointry::FeedCooksCarouselDTO& dto, FeedSideLoadedData& data) {
    std::vector<Entityset::FeedCook> cooks;
    cooks.reserve(dto.cooks.size());
    for (const auto& cook : dto.cooks) cooks.push_back(FeedCookMapper::toEntity(cook, data));
    return Entityset::FeedCooksCarousel{.id = dto.reference.id, .title = dto.title, .cooks = std::move(cooks)};
}

} // namespace TesselAppBase
