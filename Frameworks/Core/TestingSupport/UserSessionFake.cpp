/*
 * Builds sessions for three kinds of user, told apart by the leading flag, the access token and
 * the user id.
 */
#include "Frameworks/Core/Main/Concepts/UserSession.hpp"

#include <utility>

namespace Core {

UserSession UserSession::fakeGuest(Region region) {
    return UserSession(false, region, std::nullopt, std::nullopt);
}

UserSession UserSession::fakeRegistered(std::int64_t userID, Region region, std::string accessToken) {
    return UserSession(true, region, std::move(accessToken), userID);
}

// Differs from fakeRegistered only in the false flag.
UserSession UserSession::fakeUnregisteredUser(std::int64_t userId, Region region, std::string accessToken) {
    return UserSession(false, region, std::move(accessToken), userId);
}

} // namespace Core
