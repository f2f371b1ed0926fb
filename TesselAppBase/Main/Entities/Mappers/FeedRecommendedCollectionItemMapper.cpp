/*
 * Copies one entry of a tags collection into its entity; identifier, name and search keyword go
 * over unchanged, and only the image passes through a mapper of its own.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedRecommendedCollectionItemMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::FeedRecommendedCollectionItem FeedRecommendedCollectionItemMapper::toEntity(const Endpointry::FeedRecommendedCollectionItemDTO& dto) {
    return Entityset::FeedRecommendedCollectionItem{
        .id = dto.id, .name = dto.name, .image = detail::mapOptional<ImageMapper>(dto.image), .searchKeyword = dto.searchKeyword};
}

} // namespace TesselAppBase
