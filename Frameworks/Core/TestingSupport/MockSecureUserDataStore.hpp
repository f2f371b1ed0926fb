#pragma once

#include "Frameworks/Core/Main/Session/SecureUserDataStore.hpp"

namespace Core {

// The token in memory; never throws. For single-threaded tests: no lock.
class MockSecureUserDataStore final : public SecureUserDataStore {
public:
    MockSecureUserDataStore() = default;

    void setAccessToken(std::optional<std::string> accessToken) override { accessToken_ = std::move(accessToken); }
    std::optional<std::string> getAccessToken() override { return accessToken_; }

private:
    std::optional<std::string> accessToken_;
};

} // namespace Core
