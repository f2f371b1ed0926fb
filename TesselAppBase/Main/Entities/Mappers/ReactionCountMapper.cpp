#include "TesselAppBase/Main/Entities/Mappers/ReactionCountMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/DTOMapperError.hpp"

namespace TesselAppBase {

Entityset::ReactionCount ReactionCountMapper::toEntity(const Endpointry::ReactionCountDTO &dto) {
    const auto reactableType = Entityset::ReactionResourceType::fromRawValue(dto.reactableType.rawValue());
    // An empty emoji is a value; only a missing one is refused.
    if (!dto.emoji || !reactableType) throw DTOMapperError(DTOMapperError::invalidReactionCountMessage);
    return Entityset::ReactionCount{
        .emoji = *dto.emoji,
        .count = dto.count,
        .reactableId = dto.reactableId,
        .reactableType = *reactableType,
    };
}

} // namespace TesselAppBase
