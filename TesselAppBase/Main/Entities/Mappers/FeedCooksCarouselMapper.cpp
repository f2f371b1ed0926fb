/*
 * Turns a cooks carousel into its entity, mapping its cooks in one pass against the page's
 * side-loaded objects. The overload taking the raw objects builds an index for that single call,
 * then hands over to the one that does the work.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedCooksCarouselMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedCookMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/FeedSideLoadedData.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::FeedCooksCarousel FeedCooksCarouselMapper::toEntity(const Endpointry::FeedCooksCarouselDTO& dto,
                                  const std::vector<Endpointry::FeedItemPolymorphicDTO>& data) {
    FeedSideLoadedData index(data);
    return toEntity(dto, index);
}

Entityset::FeedCooksCarousel FeedCooksCarouselMapper::toEntity(const Endpointry::FeedCooksCarouselDTO& dto, FeedSideLoadedData& data) {
    // Mapped ahead of the entity, so a cook that throws leaves before the entity is built.
    auto cooks = detail::mapList<FeedCookMapper>(dto.cooks, data);
    return Entityset::FeedCooksCarousel{.id = dto.reference.id, .title = dto.title, .cooks = std::move(cooks)};
}

} // namespace TesselAppBase
