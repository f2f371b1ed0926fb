/*
 * Turns a tips collection DTO into its entity by running its tips through FeedTipMapper, using the
 * overload that takes a tip alone and reads the author embedded in it.
 */
#include "TesselAppBase/Main/Entities/Mappers/FeedTipCollectionMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/FeedTipMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::FeedTipsCollection FeedTipsCollectionMapper::toEntity(const Endpointry::FeedTipsCollectionDTO& dto) {
    auto elements = detail::mapList<FeedTipMapper>(dto.tips);
    return Entityset::FeedTipsCollection{
        .id = dto.reference.id,
        .title = dto.title,
        .tips = std::move(elements),
    };
}

} // namespace TesselAppBase
