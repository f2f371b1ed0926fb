#include "TesselAppBase/Main/Entities/Mappers/UserResponseMapper.hpp"

#include "TesselAppBase/Main/Entities/Mappers/UserMapper.hpp"
#include "TesselAppBase/Main/Entities/Mappers/UserThumbnailMapper.hpp"

namespace TesselAppBase {

Entityset::UserResponse
UserResponseMapper::toEntity(const Endpointry::UserWithPremiumAttributesAndMetadataResultDTO& dto) {
    return Entityset::UserResponse{.value = UserMapper::toEntity(dto.result), .extra = extra(dto.extra)};
}

Entityset::UserResponse::Extra
UserResponseMapper::extra(const Endpointry::UserWithPremiumAttributesAndMetadataResultDTO::Extra& dto) {
    std::vector<Entityset::UserThumbnail> followings;
    followings.reserve(dto.relevantMutualFollowings.size());
    for (const auto& following : dto.relevantMutualFollowings)
        followings.push_back(UserThumbnailMapper::toEntity(following));
    return Entityset::UserResponse::Extra{
        .blockeeUserIds = dto.blockeeUserIds,
        .blockerUserIds = dto.blockerUserIds,
        .relevantMutualFollowings = std::move(followings),
        .mutualFollowingsCount = dto.mutualFollowingsCount,
    };
}

} // namespace TesselAppBase
