/*
 * Builds a Reaction from its DTO, with the author mapped by UserThumbnailMapper.
 */
#include "TesselAppBase/Main/Entities/Mappers/ReactionMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/DTOMapperError.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

namespace TesselAppBase {

Entityset::Reaction ReactionMapper::toEntity(const Endpointry::ReactionDTO &dto) {
    // The raw value links the DTO's type to the entity's, and an unknown one gives no value. The
    // check below must come before the dereference of reactableType.
    const auto reactableType = Entityset::ReactionResourceType::fromRawValue(dto.reactableType.rawValue());
    if (!reactableType) throw DTOMapperError(DTOMapperError::invalidReactionMessage);
    return Entityset::Reaction{
        .id = dto.id,
        .emoji = dto.emoji,
        .createdAt = dto.createdAt,
        .user = UserThumbnailMapper::toEntity(dto.user),
        .reactableId = dto.reactableId,
        .reactableType = *reactableType,
    };
}

} // namespace TesselAppBase
