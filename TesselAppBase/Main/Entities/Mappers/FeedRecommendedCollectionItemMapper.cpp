#include "TesselAppBase/Main/Entities/Mappers/FeedRecommendedCollectionItemMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"

namespace TesselAppBase {

Entityset::FeedRecommendedCollectionItem FeedRecommendedCollectionItemMapper::toEntity(const Endpointry::FeedRecommendedCollectionItemDTO& dto) {
    return Entityset::FeedRecommendedCollectionItem{
        .id = dto.id, .name = dto.name, .image = dto.image ? std::optional(ImageMapper::toEntity(*dto.image)) : std::nullopt, .searchKeyword = dto.searchKeyword};
}

} // namespace TesselAppBase
