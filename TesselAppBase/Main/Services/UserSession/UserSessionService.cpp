/*
 * Applies the session rules on top of the session store. Reads fall back to a guest session when
 * nothing is stored, and every change builds a complete new session, carrying over what should
 * survive, and writes it back whole. Registration, sign-in and the token exchange send a request
 * first and write the session from the response; the first two also store the received user, and
 * do so before their completion runs. The list of sign-in methods takes a separate path: it is
 * mapped from the server's configuration, filtered for this device and build, and leaves the
 * session alone.
 */
#include "TesselAppBase/Main/Services/UserSession/UserSessionService.hpp"

#include "Outside/Endpointry/Endpoints/Accounts/Post.hpp"
#include "Outside/Endpointry/Endpoints/AuthMethods/GET.hpp"
#include "Outside/Endpointry/Endpoints/Authorizations/Post.hpp"
#include "Outside/Endpointry/Endpoints/Me/AccessToken/PUT.hpp"
#include "TesselAppBase/Main/Entities/Mappers/AuthMethodsMapper.hpp"

#include <algorithm>
#include <utility>

namespace TesselAppBase {

namespace {

// Sign in with Apple needs system 13 and does not work in enterprise-distributed builds.
bool isSignInWithAppleSupported(const Core::AppEnvironmentInformation& information) {
    return information.operatingSystemVersion.majorVersion >= 13 && !information.buildType.isEnterpriseDistributed();
}

// Maps in the server's order and skips each DTO the mapper has no entity for, so one unknown
// method does not fail the whole list: three DTOs with one unknown give two methods. The result
// may be empty, which getAuthMethods checks for.
template <class Method, class DTO>
std::vector<Method> mapMethods(const std::vector<DTO>& dtos) {
    std::vector<Method> methods;
    methods.reserve(dtos.size());
    for (const DTO& dto : dtos)
        if (std::optional<Method> method = AuthMethodsMapper::toEntity(dto)) methods.push_back(*method);
    return methods;
}

} // namespace

UserSessionService::UserSessionService(std::shared_ptr<UserSessionDataStoreProtocol> dataStore,
                                       std::shared_ptr<AdminToolsDataStoreProtocol> adminToolsDataStore,
                                       Core::AppEnvironmentInformation appEnvironmentInformation,
                                       std::shared_ptr<Storehold::PrivateUserDataStoreType> privateUserDataStore,
                                       std::shared_ptr<Endpointry::TesselAPIType> tesselAPI)
    : dataStore_(std::move(dataStore)), appEnvironmentInformation_(std::move(appEnvironmentInformation)),
      tesselAPI_(std::move(tesselAPI)), adminToolsDataStore_(std::move(adminToolsDataStore)),
      privateUserDataStore_(std::move(privateUserDataStore)) {}

// The region stays empty when no detection is available, and the fixed default region then takes
// its place. The two empty arguments are the token and the user ID, which a guest does not have.
Core::UserSession UserSessionService::defaultSession() const {
    std::optional<Core::Region> region;
    if (const auto detection = appEnvironmentInformation_.regionDetection()) region = detection->region();
    return Core::UserSession(false, region.value_or(Core::Region::default_()), std::nullopt, std::nullopt);
}

Core::UserSession UserSessionService::getCurrentSession() const {
    if (std::optional<Core::UserSession> stored = dataStore_->getCurrentSession()) return std::move(*stored);
    // The fallback is returned without being written, so reading leaves the store empty and a
    // later call may detect another region.
    return defaultSession();
}

// The region is read before the write because the new session replaces the old one whole. With
// nothing stored, this writes the region detected now, which later reads then return without
// detecting again. The private-user store is not touched here.
void UserSessionService::resetToGuest() {
    const Core::UserSession current = getCurrentSession();
    dataStore_->setCurrentSession(Core::UserSession(false, current.region(), std::nullopt, std::nullopt));
}

// Registration, token and user ID are copied unchanged, so the user stays signed in. With nothing
// stored, the result is a stored guest in the given region.
void UserSessionService::updateRegion(Core::Region region) {
    const Core::UserSession current = getCurrentSession();
    dataStore_->setCurrentSession(
        Core::UserSession(current.isRegisteredUser(), region, current.token(), current.userId()));
}

void UserSessionService::updateSessionAccessTokenToJWT() {
    tesselAPI_->sendRequest(Endpointry::Endpoints::Me::AccessToken::PUT{},
                            [weak = weak_from_this()](Base::Result<Entityset::AccessToken, Endpointry::NetworkError> result) {
                                auto self = weak.lock();
                                if (!self || result.isFailure()) return;
                                const Entityset::AccessToken& accessToken = result.successValue();
                                // Read when the response arrives, not when the request is sent, so
                                // a region chosen in the meantime is kept. The token, user ID and
                                // registered flag all come from the response.
                                const Core::UserSession current = self->getCurrentSession();
                                self->dataStore_->setCurrentSession(Core::UserSession(
                                    accessToken.user.isRegistered, current.region(), accessToken.token,
                                    accessToken.user.id));
                            });
}

std::shared_ptr<Storehold::HandlerToken> UserSessionService::addCurrentSessionUpdateHandler(
    SessionUpdateHandler handler) {
    // The registration keeps the service: it needs it for the default session.
    return dataStore_->addUpdateHandler(
        [self = shared_from_this(), handler = std::move(handler)](const std::optional<Core::UserSession>& newSession,
                                                                  const std::optional<Core::UserSession>& previous) {
            // The store reports a missing session as an empty optional. Both sides are filled with
            // the default guest so that the handler always gets two real sessions.
            const Core::UserSession next = newSession ? *newSession : self->defaultSession();
            const Core::UserSession before = previous ? *previous : self->defaultSession();
            // Compared after the filling, so a stored change that makes no visible difference is
            // dropped. For example, going from nothing stored to a stored guest in the detected
            // region gives two equal sessions and no call.
            if (next == before) return;
            handler(next, before);
        });
}

// The session is written first, so a failure to store the user cannot prevent the sign-in. Only
// the region survives from the previous session.
void UserSessionService::createNewSession(const Entityset::AccessToken& accessToken) {
    const Core::UserSession current = getCurrentSession();
    dataStore_->setCurrentSession(
        Core::UserSession(accessToken.user.isRegistered, current.region(), accessToken.token, accessToken.user.id));
    // Catching everything here also lets the response handlers in registerUser and signIn go on to
    // call their completion. An exception from the session write above is not caught.
    try {
        privateUserDataStore_->storePrivateUser(accessToken.user);
    } catch (...) {
        // The session is set; the stored user catches up at the next refresh.
    }
}

// Follows the session at the moment of the call: a guest sends the client credential, any other
// session its access token. registerUser and signIn call it while building the endpoint, so a
// later session change does not alter that request.
Endpointry::Requirement UserSessionService::requirement() const {
    return getCurrentSession().sessionType() == Core::UserSession::SessionType::guest
               ? Endpointry::Requirement::clientCredential
               : Endpointry::Requirement::accessToken;
}

void UserSessionService::registerUser(Entityset::Account account, AccessTokenCompletion completion) {
    Endpointry::Endpoints::Accounts::Post endpoint{.accountParams = std::move(account), .requirement = requirement()};
    tesselAPI_->sendRequest(endpoint, [weak = weak_from_this(), completion = std::move(completion)](
                                          Base::Result<Entityset::AccessToken, Endpointry::NetworkError> result) {
        // The session is set before the completion runs, so code in the completion already reads
        // the new one. The result is moved only afterwards, because createNewSession still reads
        // from it.
        if (result.isSuccess()) {
            if (auto self = weak.lock()) self->createNewSession(result.successValue());
        }
        completion(std::move(result));
    });
}

void UserSessionService::signIn(Entityset::AuthorizationParams parameters, AuthorizationCompletion completion) {
    Endpointry::Endpoints::Authorizations::Post endpoint{.parameters = std::move(parameters),
                                                         .requirement = requirement()};
    tesselAPI_->sendRequest(endpoint, [weak = weak_from_this(), completion = std::move(completion)](
                                          Base::Result<Entityset::AuthorizationResult, Endpointry::NetworkError> result) {
        // A successful authorization may come without an access token. The session then stays as
        // it was, and the completion still receives the result.
        if (result.isSuccess() && result.successValue().accessToken) {
            if (auto self = weak.lock()) self->createNewSession(*result.successValue().accessToken);
        }
        completion(std::move(result));
    });
}

void UserSessionService::getAuthMethods(AuthMethodsCompletion completion) {
    using Completed = Base::Result<AuthMethods, Endpointry::NetworkError>;
    tesselAPI_->sendRequest(
        Endpointry::Endpoints::AuthMethods::GET{},
        [weak = weak_from_this(), completion = std::move(completion)](
            Base::Result<Endpointry::AuthMethodsConfigResultDTO, Endpointry::NetworkError> result) {
            // Building the list needs the service's environment information, so once the service
            // is released the response is dropped and the completion is not called.
            auto self = weak.lock();
            if (!self) return;
            if (result.isFailure()) return completion(Completed::failure(std::move(result).failureValue()));
            AuthMethods methods = self->buildAuthMethods(result.successValue().result);
            // Checked after mapping and filtering, so a list that arrived filled can still fail
            // here: if Apple is the only primary method and the system is version 12, the primary
            // list ends up empty. An empty secondary list is accepted.
            if (methods.primarySignUpMethods.empty() || methods.logInMethods.empty())
                return completion(Completed::failure(Endpointry::NetworkError::serviceUnavailable()));
            completion(Completed::success(std::move(methods)));
        });
}

AuthMethods UserSessionService::buildAuthMethods(const Endpointry::AuthMethodsConfigDTO& config) const {
    using SignUp = AuthMethods::SignUpMethod;
    AuthMethods methods{.primarySignUpMethods = mapMethods<SignUp>(config.primarySignupMethods),
                        .secondarySignUpMethods = mapMethods<SignUp>(config.secondarySignupMethods),
                        .logInMethods = mapMethods<AuthMethods::LogInMethod>(config.loginMethods)};
    if (!isSignInWithAppleSupported(appEnvironmentInformation_)) {
        // Erasing removes each occurrence and does nothing when Apple is not in the list.
        std::erase(methods.primarySignUpMethods, SignUp::apple);
        std::erase(methods.secondarySignUpMethods, SignUp::apple);
    }
    return methods;
}

} // namespace TesselAppBase
