/*
 * Turns a recommended collection into a tags collection, passing its items one by one to
 * FeedRecommendedCollectionItemMapper; the items are mapped first, so a throw there leaves no
 * half-built collection.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedTagsCollectionMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedRecommendedCollectionItemMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::FeedTagsCollection FeedTagsCollectionMapper::toEntity(const Endpointry::FeedRecommendedCollectionDTO& dto) {
    auto elements = detail::mapList<FeedRecommendedCollectionItemMapper>(dto.items);
    return Entityset::FeedTagsCollection{
        .id = dto.reference.id,
        .title = dto.title,
        .items = std::move(elements),
    };
}

} // namespace TesselAppBase
