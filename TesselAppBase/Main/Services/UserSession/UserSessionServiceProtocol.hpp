#pragma once

#include "Frameworks/Core/Main/Concepts/Region.hpp"
#include "Frameworks/Core/Main/Concepts/UserSession.hpp"
#include "Outside/Endpointry/NetworkError.hpp"
#include "Outside/Entityset/AccessToken.hpp"
#include "Outside/Entityset/Account.hpp"
#include "Outside/Entityset/AuthorizationParams.hpp"
#include "Outside/Entityset/AuthorizationResult.hpp"
#include "Outside/Storehold/HandlerToken.hpp"
#include "Platform/Base/Result.hpp"
#include "TesselAppBase/Main/Entities/AuthMethods.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace TesselAppBase {

// Decides what the app's session is. Its session is never absent: without a stored one it is a
// guest in the detected region. Completions arrive on the main queue.
class UserSessionServiceProtocol {
public:
    // The new session first, the previous one second; never equal.
    using SessionUpdateHandler =
        std::function<void(const Core::UserSession& newSession, const Core::UserSession& previousSession)>;
    using AuthMethodsCompletion = std::function<void(Base::Result<AuthMethods, Endpointry::NetworkError>)>;
    using AccessTokenCompletion = std::function<void(Base::Result<Entityset::AccessToken, Endpointry::NetworkError>)>;
    using AuthorizationCompletion =
        std::function<void(Base::Result<Entityset::AuthorizationResult, Endpointry::NetworkError>)>;

    virtual ~UserSessionServiceProtocol() = default;
    UserSessionServiceProtocol(const UserSessionServiceProtocol&) = delete;
    UserSessionServiceProtocol& operator=(const UserSessionServiceProtocol&) = delete;

    virtual Core::UserSession getCurrentSession() const = 0;
    // A guest in the current region.
    virtual void resetToGuest() = 0;
    // The current session in another region.
    virtual void updateRegion(Core::Region region) = 0;
    // Exchanges the token for a new one; seen only as a session change, a failure is dropped.
    virtual void updateSessionAccessTokenToJWT() = 0;
    [[nodiscard]] virtual std::shared_ptr<Storehold::HandlerToken> addCurrentSessionUpdateHandler(
        SessionUpdateHandler handler) = 0;
    virtual void getAuthMethods(AuthMethodsCompletion completion) = 0;
    virtual void registerUser(Entityset::Account account, AccessTokenCompletion completion) = 0;
    virtual void signIn(Entityset::AuthorizationParams parameters, AuthorizationCompletion completion) = 0;

    // Each reads getCurrentSession() once.
    bool isRegisteredUser() const { return getCurrentSession().isRegisteredUser(); }
    std::optional<std::int64_t> userID() const { return getCurrentSession().userId(); }
    Core::Region region() const { return getCurrentSession().region(); }
    std::optional<std::string> accessToken() const { return getCurrentSession().token(); }

protected:
    UserSessionServiceProtocol() = default;
};

} // namespace TesselAppBase
