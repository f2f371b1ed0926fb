/*
 * Gives each error case its identifier text and a type-qualified debug string, for example
 * UserServiceError.noCurrentUser.
 */
#include "TesselAppBase/Main/Services/UserService/UserServiceError.hpp"

namespace TesselAppBase {

std::string_view UserServiceError::name() const {
    switch (value_) {
    case noCurrentUser: return "noCurrentUser";
    case profileImageFetchFailed: return "profileImageFetchFailed";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::string UserServiceError::debugDescription() const { return "UserServiceError." + std::string(name()); }

} // namespace TesselAppBase
