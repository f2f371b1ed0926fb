#pragma once

#include <optional>
#include <string>

namespace Core {

// Where the session's access token is kept apart from user defaults. Implemented by objects (the
// host's production store, MockSecureUserDataStore); both operations may throw.
class SecureUserDataStore {
public:
    virtual ~SecureUserDataStore() = default;

    // Keeps the token for later reads; absent leaves no token stored.
    virtual void setAccessToken(std::optional<std::string> accessToken) = 0;
    // The token kept, or absent.
    virtual std::optional<std::string> getAccessToken() = 0;

protected:
    SecureUserDataStore() = default;
    SecureUserDataStore(const SecureUserDataStore&) = delete;
    SecureUserDataStore& operator=(const SecureUserDataStore&) = delete;
};

} // namespace Core
