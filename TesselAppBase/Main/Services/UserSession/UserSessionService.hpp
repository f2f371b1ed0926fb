#pragma once

#include "Frameworks/Core/Main/Configurations/AppEnvironmentInformation.hpp"
#include "Outside/Endpointry/DTOs/AuthMethodsConfigDTO.hpp"
#include "Outside/Endpointry/TesselAPIType.hpp"
#include "Outside/Storehold/PrivateUserDataStoreType.hpp"
#include "TesselAppBase/Main/Services/UserSession/UserSessionServiceProtocol.hpp"
#include "TesselAppBase/Main/Session/AdminToolsDataStoreProtocol.hpp"
#include "TesselAppBase/Main/Session/UserSessionDataStoreProtocol.hpp"

#include <memory>

namespace TesselAppBase {

// The session rules over the session data store, which keeps the only copy. Made with
// std::make_shared: request handlers hold the service weakly (a response after its release creates
// no session, though registration and sign-in still complete), while each update-handler
// registration holds it strongly until its token goes.
class UserSessionService final : public UserSessionServiceProtocol,
                                 public std::enable_shared_from_this<UserSessionService> {
public:
    UserSessionService(std::shared_ptr<UserSessionDataStoreProtocol> dataStore,
                       std::shared_ptr<AdminToolsDataStoreProtocol> adminToolsDataStore,
                       Core::AppEnvironmentInformation appEnvironmentInformation,
                       std::shared_ptr<Storehold::PrivateUserDataStoreType> privateUserDataStore,
                       std::shared_ptr<Endpointry::TesselAPIType> tesselAPI);

    Core::UserSession getCurrentSession() const override;
    void resetToGuest() override;
    void updateRegion(Core::Region region) override;
    void updateSessionAccessTokenToJWT() override;
    [[nodiscard]] std::shared_ptr<Storehold::HandlerToken> addCurrentSessionUpdateHandler(
        SessionUpdateHandler handler) override;
    // Sign in with Apple is withheld before system 13 and in enterprise-distributed builds; an
    // empty primary or log-in list fails with NetworkError::serviceUnavailable().
    void getAuthMethods(AuthMethodsCompletion completion) override;
    void registerUser(Entityset::Account account, AccessTokenCompletion completion) override;
    void signIn(Entityset::AuthorizationParams parameters, AuthorizationCompletion completion) override;

private:
    // A guest in the detected region (else the default one), detected afresh on every call.
    Core::UserSession defaultSession() const;
    void createNewSession(const Entityset::AccessToken& accessToken);
    Endpointry::Requirement requirement() const;
    AuthMethods buildAuthMethods(const Endpointry::AuthMethodsConfigDTO& config) const;

    const std::shared_ptr<UserSessionDataStoreProtocol> dataStore_;
    const Core::AppEnvironmentInformation appEnvironmentInformation_;
    const std::shared_ptr<Endpointry::TesselAPIType> tesselAPI_;
    const std::shared_ptr<AdminToolsDataStoreProtocol> adminToolsDataStore_;
    const std::shared_ptr<Storehold::PrivateUserDataStoreType> privateUserDataStore_;
};

} // namespace TesselAppBase
