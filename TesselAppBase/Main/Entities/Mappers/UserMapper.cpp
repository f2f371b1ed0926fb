#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/OriginMapper.hpp"

namespace TesselAppBase {

Entityset::User UserMapper::toEntity(const Endpointry::BaseUserDTO& dto) {
    return Entityset::User{
        .id = dto.id,
        .href = dto.href,
        .name = dto.name,
        .kitovaId = dto.kitovaId,
        .location = dto.location,
        .geolocation = dto.geolocation ? std::optional(OriginMapper::toEntity(*dto.geolocation)) : std::nullopt,
        .profileMessage = dto.profileMessage,
        .thumbnail = dto.image ? std::optional(ImageMapper::toEntity(*dto.image)) : std::nullopt,
        .background = dto.backgroundImage ? std::optional(ImageMapper::toEntity(*dto.backgroundImage)) : std::nullopt,
        .recipeCount = dto.recipeCount.value_or(0),
        .draftRecipesCount = dto.draftRecipesCount,
        .publishedCooksnapsCount = dto.publishedCooksnapsCount,
        .publishedTipsCount = dto.publishedTipsCount,
        .bookmarkCount = std::nullopt,
        .followerCount = dto.followerCount.value_or(0),
        .followeeCount = dto.followeeCount.value_or(0),
        .staff = dto.staff,
    };
}

Entityset::User UserMapper::toEntity(const Endpointry::UserDTO& dto) {
    return toEntity(static_cast<const Endpointry::BaseUserDTO&>(dto));
}

Entityset::User UserMapper::toEntity(const Endpointry::UserWithPremiumAttributesDTO& dto) {
    return toEntity(static_cast<const Endpointry::BaseUserDTO&>(dto));
}

} // namespace TesselAppBase
