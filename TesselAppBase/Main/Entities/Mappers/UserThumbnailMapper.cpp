/*
 * Makes the small user value from either a thumbnail or a full user transfer object.
 */
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"

namespace TesselAppBase {

Entityset::UserThumbnail UserThumbnailMapper::toEntity(const Endpointry::UserThumbnailDTO& dto) {
    return Entityset::UserThumbnail{
        .id = dto.id,
        .name = dto.name.value_or(std::string()),
        .kitovaId = dto.kitovaId,
        .image = detail::mapOptional<ImageMapper>(dto.image),
        .href = dto.href,
    };
}

// Repeats the field rules of the overload above for the other type. Change both together, or the
// same person will look different depending on which object carried the data.
Entityset::UserThumbnail UserThumbnailMapper::toEntity(const Endpointry::UserDTO& dto) {
    return Entityset::UserThumbnail{
        .id = dto.id,
        .name = dto.name.value_or(std::string()),
        .kitovaId = dto.kitovaId,
        .image = detail::mapOptional<ImageMapper>(dto.image),
        .href = dto.href,
    };
}

} // namespace TesselAppBase
