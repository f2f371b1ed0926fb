/*
 * Maps three user transfer types through one place, the BaseUserDTO overload, so a field changed
 * there changes for all of them. The other two overloads add nothing of their own, and whatever
 * their types hold beyond the base is left out.
 */
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/ImageMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/OriginMapper.hpp"

namespace TesselAppBase {

Entityset::User UserMapper::toEntity(const Endpointry::BaseUserDTO& dto) {
    // Only the recipe, follower and followee counts fall back to 0; the draft, cooksnap and tip
    // counts are passed on as they come.
    return Entityset::User{
        .id = dto.id,
        .href = dto.href,
        .name = dto.name,
        .kitovaId = dto.kitovaId,
        .location = dto.location,
        .geolocation = detail::mapOptional<OriginMapper>(dto.geolocation),
        .profileMessage = dto.profileMessage,
        .thumbnail = detail::mapOptional<ImageMapper>(dto.image),
        .background = detail::mapOptional<ImageMapper>(dto.backgroundImage),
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
    // The cast selects the base overload. Without it the call would match this same overload again
    // and recurse without end.
    return toEntity(static_cast<const Endpointry::BaseUserDTO&>(dto));
}

Entityset::User UserMapper::toEntity(const Endpointry::UserWithPremiumAttributesDTO& dto) {
    return toEntity(static_cast<const Endpointry::BaseUserDTO&>(dto));
}

} // namespace TesselAppBase
