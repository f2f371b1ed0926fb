#pragma once

#include "Outside/Endpointry/DTOs/BaseUserDTO.hpp"

namespace Endpointry {

// A user as most responses embed it: the base record, in the same JSON object. Decodes through
// the base record's coding keys.
struct UserDTO : BaseUserDTO {
    friend bool operator==(const UserDTO&, const UserDTO&) = default;
};

} // namespace Endpointry
