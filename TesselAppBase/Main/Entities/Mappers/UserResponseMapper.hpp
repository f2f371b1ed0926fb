#pragma once

#include "Outside/Endpointry/DTOs/UserWithPremiumAttributesAndMetadataResultDTO.hpp"
#include "Outside/Entityset/UserResponse.hpp"

namespace TesselAppBase {

// A profile response: the user and its relations to the signed-in user, lists kept in order.
struct UserResponseMapper {
    UserResponseMapper() = delete;

    static Entityset::UserResponse toEntity(const Endpointry::UserWithPremiumAttributesAndMetadataResultDTO& dto);

private:
    static Entityset::UserResponse::Extra
    extra(const Endpointry::UserWithPremiumAttributesAndMetadataResultDTO::Extra& dto);
};

} // namespace TesselAppBase
