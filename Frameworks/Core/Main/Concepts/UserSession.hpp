#pragma once

#include "Frameworks/Core/Main/Concepts/Region.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Core {

// Who is using the app now: registered or not, in which region, with which access token and user.
// Immutable: a change of region or token is a new record. Equality only, no hashing.
class UserSession {
public:
    enum class SessionType { guest, registered, unregisteredUser };

    UserSession(bool isRegisteredUser, Region region, std::optional<std::string> token,
                std::optional<std::int64_t> userId)
        : isRegisteredUser_(isRegisteredUser), region_(region), token_(std::move(token)), userId_(userId) {}

    bool isRegisteredUser() const { return isRegisteredUser_; }
    Region region() const { return region_; }
    const std::optional<std::string>& token() const { return token_; }
    std::optional<std::int64_t> userId() const { return userId_; }

    // registered when the account is registered, whatever the token; else unregisteredUser when
    // any token is present (the empty one too); else guest. The user id plays no part.
    SessionType sessionType() const {
        if (isRegisteredUser_) return SessionType::registered;
        if (token_) return SessionType::unregisteredUser;
        return SessionType::guest;
    }

    friend bool operator==(const UserSession& a, const UserSession& b) {
        return a.isRegisteredUser_ == b.isRegisteredUser_ && a.region_ == b.region_ && a.token_ == b.token_ &&
               a.userId_ == b.userId_;
    }

    // Typical sessions for tests (TestingSupport).
    static UserSession fakeGuest(Region region = Region::default_());
    static UserSession fakeRegistered(std::int64_t userID = 0, Region region = Region::default_(),
                                      std::string accessToken = {});
    static UserSession fakeUnregisteredUser(std::int64_t userId = 0, Region region = Region::default_(),
                                            std::string accessToken = {});

private:
    bool isRegisteredUser_;
    Region region_;
    std::optional<std::string> token_;
    std::optional<std::int64_t> userId_;
};

} // namespace Core
