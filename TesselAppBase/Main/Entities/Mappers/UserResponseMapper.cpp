/*
 * Builds a profile response from two halves of the result: UserMapper maps the user, and the
 * private extra maps the relations around it.
 */
#include "TesselAppBase/Main/Entities/Mappers/UserResponseMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/Mapping.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

namespace TesselAppBase {

Entityset::UserResponse
UserResponseMapper::toEntity(const Endpointry::UserWithPremiumAttributesAndMetadataResultDTO& dto) {
    return Entityset::UserResponse{.value = UserMapper::toEntity(dto.result), .extra = extra(dto.extra)};
}

Entityset::UserResponse::Extra
UserResponseMapper::extra(const Endpointry::UserWithPremiumAttributesAndMetadataResultDTO::Extra& dto) {
    // Only these users need mapping, and they become thumbnails; the blocked and blocking ids are
    // copied as they are. The count beside them is copied too, not derived from this list's size.
    auto followings = detail::mapList<UserThumbnailMapper>(dto.relevantMutualFollowings);
    return Entityset::UserResponse::Extra{
        .blockeeUserIds = dto.blockeeUserIds,
        .blockerUserIds = dto.blockerUserIds,
        .relevantMutualFollowings = std::move(followings),
        .mutualFollowingsCount = dto.mutualFollowingsCount,
    };
}

} // namespace TesselAppBase
