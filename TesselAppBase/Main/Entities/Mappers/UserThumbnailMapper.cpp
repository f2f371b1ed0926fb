#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"

namespace TesselAppBase {

Entityset::UserThumbnail UserThumbnailMapper::toEntity(const Endpointry::UserThumbnailDTO& dto) {
    return Entityset::UserThumbnail{
        .id = dto.id,
        .name = dto.name.value_or(std::string()),
        .kitovaId = dto.kitovaId,
        .image = dto.image ? std::optional(ImageMapper::toEntity(*dto.image)) : std::nullopt,
        .href = dto.href,
    };
}

Entityset::UserThumbnail UserThumbnailMapper::toEntity(const Endpointry::UserDTO& dto) {
    return Entityset::UserThumbnail{
        .id = dto.id,
        .name = dto.name.value_or(std::string()),
        .kitovaId = dto.kitovaId,
        .image = dto.image ? std::optional(ImageMapper::toEntity(*dto.image)) : std::nullopt,
        .href = dto.href,
    };
}

} // namespace TesselAppBase
