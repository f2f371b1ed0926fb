#pragma once

#include "Outside/Endpointry/DTOs/BaseUserDTO.hpp"

namespace Endpointry {

// The user of a profile response: the base record, in the same JSON object. The premium
// attributes beside it are not read by the app. Decodes through the base record's coding keys.
struct UserWithPremiumAttributesDTO : BaseUserDTO {
    friend bool operator==(const UserWithPremiumAttributesDTO&, const UserWithPremiumAttributesDTO&) = default;
};

} // namespace Endpointry
