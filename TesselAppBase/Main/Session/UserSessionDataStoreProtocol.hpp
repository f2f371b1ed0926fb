#pragma once

#include "Frameworks/Core/Main/Concepts/UserSession.hpp"
#include "Outside/Storehold/HandlerToken.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace TesselAppBase {

// Where the current session lives: read, replaced and announced.
class UserSessionDataStoreProtocol {
public:
    // The new session first, the previous one second; either may be absent.
    using UpdateHandler = std::function<void(const std::optional<Core::UserSession>& newSession,
                                             const std::optional<Core::UserSession>& previousSession)>;

    virtual ~UserSessionDataStoreProtocol() = default;
    UserSessionDataStoreProtocol(const UserSessionDataStoreProtocol&) = delete;
    UserSessionDataStoreProtocol& operator=(const UserSessionDataStoreProtocol&) = delete;

    virtual std::optional<Core::UserSession> getCurrentSession() const = 0;
    // Never throws; a session equal to the current one changes nothing.
    virtual void setCurrentSession(const Core::UserSession& session) = 0;
    // Called for every later change until the token is invalidated or released.
    [[nodiscard]] virtual std::shared_ptr<Storehold::HandlerToken> addUpdateHandler(UpdateHandler handler) = 0;

protected:
    UserSessionDataStoreProtocol() = default;
};

} // namespace TesselAppBase
