#pragma once

#include "Outside/Endpointry/DTOs/BaseUserDTO.hpp"
#include "Outside/Endpointry/DTOs/UserDTO.hpp"
#include "Outside/Endpointry/DTOs/UserWithPremiumAttributesDTO.hpp"
#include "Outside/Entityset/User.hpp"

namespace TesselAppBase {

// Full users. Counts the API may leave out become 0; the bookmark count is never known here.
struct UserMapper {
    UserMapper() = delete;

    static Entityset::User toEntity(const Endpointry::BaseUserDTO& dto);
    // The base record each carries, mapped as above.
    static Entityset::User toEntity(const Endpointry::UserDTO& dto);
    static Entityset::User toEntity(const Endpointry::UserWithPremiumAttributesDTO& dto);
};

} // namespace TesselAppBase
