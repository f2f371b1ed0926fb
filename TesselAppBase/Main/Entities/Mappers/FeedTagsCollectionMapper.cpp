#include "TesselAppBase/Main/Entities/Mappers/FeedTagsCollectionMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedRecommendedCollectionItemMapper.hpp"

namespace TesselAppBase {

Entityset::FeedTagsCollection FeedTagsCollectionMapper::toEntity(const Endpointry::FeedRecommendedCollectionDTO& dto) {
    std::vector<Entityset::FeedRecommendedCollectionItem> elements;
    elements.reserve(dto.items.size());
    for (const auto& element : dto.items) elements.push_back(FeedRecommendedCollectionItemMapper::toEntity(element));
    return Entityset::FeedTagsCollection{
        .id = dto.reference.id,
        .title = dto.title,
        .items = std::move(elements),
    };
}

} // namespace TesselAppBase
