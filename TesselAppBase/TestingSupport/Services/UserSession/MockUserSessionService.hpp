/*
 * Simulates session handling around one preset session. Reading the session returns the preset,
 * and a region update replaces it with a rebuilt copy, so a later read sees the new region;
 * logging in, resetting to guest and the token update leave it as it was. Authentication calls and
 * update handlers are stored as test objects in call order. Operations append to a shared record
 * first, and clearing that record leaves the session, the requests and the tokens in place.
 */
#pragma once

#include "Outside/Endpointry/Testing/TestRequest.hpp"
#include "Outside/Storehold/Testing/TestHandlerToken.hpp"
#include "TesselAppBase/Main/Services/UserSession/UserSessionServiceProtocol.hpp"
#include "TesselAppBase/TestingSupport/Utilities/RecordedCall.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace TesselAppBase {

// Records each call, answers the session and the inferred region from presets, keeps the
// authentication calls as test requests and the update handlers as test tokens. A region update
// rewrites the preset session; no handler is ever called by the double. Every member may be
// overridden: the operations reach the presets and the token list through their accessors.
class MockUserSessionService : public UserSessionServiceProtocol {
public:
    using SessionUpdateToken =
        Storehold::TestHandlerToken<void(const Core::UserSession&, const Core::UserSession&)>;
    using AuthMethodsRequest = Endpointry::TestRequest<AuthMethods, Endpointry::NetworkError>;
    using RegisterRequest = Endpointry::TestRequest<Entityset::AccessToken, Endpointry::NetworkError>;
    using SignInRequest = Endpointry::TestRequest<Entityset::AuthorizationResult, Endpointry::NetworkError>;

    struct InvocationCase {
        struct InferredRegion {
            static constexpr std::string_view name = "inferredRegion";
            friend bool operator==(const InferredRegion&, const InferredRegion&) = default;
        };
        struct CurrentSession {
            static constexpr std::string_view name = "currentSession";
            friend bool operator==(const CurrentSession&, const CurrentSession&) = default;
        };
        // Carries the region, so updates to two different regions are told apart in the record.
        struct UpdateRegion {
            static constexpr std::string_view name = "updateRegion";
            Core::Region region;
            auto fields() const { return std::tie(region); }
            friend bool operator==(const UpdateRegion&, const UpdateRegion&) = default;
        };
        struct UpdateSessionAccessTokenToJWT {
            static constexpr std::string_view name = "updateSessionAccessTokenToJWT";
            friend bool operator==(const UpdateSessionAccessTokenToJWT&, const UpdateSessionAccessTokenToJWT&) = default;
        };
        struct LogIn {
            static constexpr std::string_view name = "logIn";
            Core::UserSession session;
            // Exposes four values of the session. std::make_tuple copies them, so unlike a
            // std::tie result the tuple does not refer back into this case.
            auto fields() const {
                return std::make_tuple(session.isRegisteredUser(), session.region(), session.token(), session.userId());
            }
            // Compares the sessions with their own equality operator, not through fields().
            friend bool operator==(const LogIn&, const LogIn&) = default;
        };
        // Stands for resetToGuest(), which has no case under its own name.
        struct LogOut {
            static constexpr std::string_view name = "logOut";
            friend bool operator==(const LogOut&, const LogOut&) = default;
        };
        struct AddCurrentSessionUpdateHandler {
            static constexpr std::string_view name = "addCurrentSessionUpdateHandler";
            friend bool operator==(const AddCurrentSessionUpdateHandler&, const AddCurrentSessionUpdateHandler&) = default;
        };
        struct GetAuthMethods {
            static constexpr std::string_view name = "getAuthMethods";
            friend bool operator==(const GetAuthMethods&, const GetAuthMethods&) = default;
        };
        // Holds no account data, so registrations of two different accounts leave equal records.
        struct RegisterUser {
            static constexpr std::string_view name = "registerUser";
            friend bool operator==(const RegisterUser&, const RegisterUser&) = default;
        };
        struct SignIn {
            static constexpr std::string_view name = "signIn";
            friend bool operator==(const SignIn&, const SignIn&) = default;
        };
    };
    // An operation needs both a case in this list and a factory below. The factories return bare
    // cases, which the inherited constructors convert.
    class Invocation
        : public RecordedCall<InvocationCase::InferredRegion, InvocationCase::CurrentSession,
                              InvocationCase::UpdateRegion, InvocationCase::UpdateSessionAccessTokenToJWT,
                              InvocationCase::LogIn, InvocationCase::LogOut,
                              InvocationCase::AddCurrentSessionUpdateHandler, InvocationCase::GetAuthMethods,
                              InvocationCase::RegisterUser, InvocationCase::SignIn> {
    public:
        using RecordedCall::RecordedCall;
        static Invocation inferredRegion() { return InvocationCase::InferredRegion{}; }
        static Invocation currentSession() { return InvocationCase::CurrentSession{}; }
        static Invocation updateRegion(Core::Region region) { return InvocationCase::UpdateRegion{region}; }
        static Invocation updateSessionAccessTokenToJWT() { return InvocationCase::UpdateSessionAccessTokenToJWT{}; }
        static Invocation logIn(Core::UserSession session) { return InvocationCase::LogIn{std::move(session)}; }
        static Invocation logOut() { return InvocationCase::LogOut{}; }
        static Invocation addCurrentSessionUpdateHandler() { return InvocationCase::AddCurrentSessionUpdateHandler{}; }
        static Invocation getAuthMethods() { return InvocationCase::GetAuthMethods{}; }
        static Invocation registerUser() { return InvocationCase::RegisterUser{}; }
        static Invocation signIn() { return InvocationCase::SignIn{}; }
    };

    MockUserSessionService();
    ~MockUserSessionService() override;

    virtual const std::vector<Invocation>& invocations() const { return invocations_; }

    // Entries stay after the caller releases its token, so a test can still reach each handler
    // added. The reference is to the live list, whose contents are replaced on each addition.
    virtual const std::vector<std::shared_ptr<SessionUpdateToken>>& addCurrentSessionUpdateHandlerTokens() const {
        return addCurrentSessionUpdateHandlerTokens_;
    }
    // Replaces the whole list; tokens left out survive only while someone else holds them.
    virtual void setAddCurrentSessionUpdateHandlerTokens(std::vector<std::shared_ptr<SessionUpdateToken>> tokens) {
        addCurrentSessionUpdateHandlerTokens_ = std::move(tokens);
    }
    // Unlike a single kept observer, handlers accumulate: adding two leaves two tokens, the older
    // one first.
    [[nodiscard]] std::shared_ptr<Storehold::HandlerToken> addCurrentSessionUpdateHandler(
        SessionUpdateHandler handler) override {
        invocations_.push_back(Invocation::addCurrentSessionUpdateHandler());
        auto token = std::make_shared<SessionUpdateToken>(std::move(handler));
        // Takes a copy, because auto drops the reference the getter returns. The copy is extended
        // and handed back to the setter, so an override of either accessor sees the change;
        // pushing into the member directly would bypass both.
        auto tokens = addCurrentSessionUpdateHandlerTokens();
        tokens.push_back(token);
        setAddCurrentSessionUpdateHandlerTokens(std::move(tokens));
        return token;
    }

    // Reads the preset without recording, so a test can check it and leave the record unchanged.
    virtual std::optional<Core::Region> inferredRegionResult() const { return inferredRegionResult_; }
    // Pass std::nullopt to simulate a region that could not be inferred.
    virtual void setInferredRegionResult(std::optional<Core::Region> region) { inferredRegionResult_ = region; }
    // Const but still recorded; the answer comes from the virtual getter, so an override of that
    // getter takes effect here.
    virtual std::optional<Core::Region> inferredRegion() const {
        invocations_.push_back(Invocation::inferredRegion());
        return inferredRegionResult();
    }

    // Returns a copy and records nothing, in contrast to getCurrentSession().
    virtual Core::UserSession currentSessionResult() const { return currentSessionResult_; }
    virtual void setCurrentSessionResult(Core::UserSession session) { currentSessionResult_ = std::move(session); }
    // Recorded as currentSession. Each read adds an entry, so tests that compare the whole record
    // must count reads too.
    Core::UserSession getCurrentSession() const override {
        invocations_.push_back(Invocation::currentSession());
        return currentSessionResult();
    }
    // The preset session in another region; no handler is called.
    void updateRegion(Core::Region region) override {
        invocations_.push_back(Invocation::updateRegion(region));
        // Reads the preset through currentSessionResult(), since getCurrentSession() would add a
        // second entry to the record.
        const Core::UserSession current = currentSessionResult();
        // The session is rebuilt with just the region swapped. From the initial preset, an update
        // to region r gives not registered, r, no token and no user id; a registered session keeps
        // its flag, token and id.
        setCurrentSessionResult(Core::UserSession(current.isRegisteredUser(), region, current.token(), current.userId()));
    }
    // Recorded only: the preset session keeps the token it had.
    void updateSessionAccessTokenToJWT() override {
        invocations_.push_back(Invocation::updateSessionAccessTokenToJWT());
    }
    // Recorded only: the preset session stays.
    virtual void logIn(Core::UserSession session) { invocations_.push_back(Invocation::logIn(std::move(session))); }
    // Recorded (as logOut) only: the preset session stays.
    void resetToGuest() override { invocations_.push_back(Invocation::logOut()); }

    // getAuthMethods() returns nothing, so this list is where a test gets hold of the request to
    // complete it.
    virtual const std::vector<std::shared_ptr<AuthMethodsRequest>>& requestsToGetAuthMethods() const {
        return requestsToGetAuthMethods_;
    }
    void getAuthMethods(AuthMethodsCompletion completion) override {
        invocations_.push_back(Invocation::getAuthMethods());
        // The completion moves into the request and is not run here; the caller waits until the
        // test completes it.
        requestsToGetAuthMethods_.push_back(std::make_shared<AuthMethodsRequest>(std::move(completion)));
    }

    // Empties the record only; presets, kept tokens and kept requests stay.
    virtual void reset() { invocations_.clear(); }

    // One request per registration, in call order; reset() does not shorten the list, so after a
    // reset its indices no longer match the record.
    virtual const std::vector<std::shared_ptr<RegisterRequest>>& requestsToRegister() const { return requestsToRegister_; }
    // The account is unnamed and dropped; only the completion is kept.
    void registerUser(Entityset::Account, AccessTokenCompletion completion) override {
        invocations_.push_back(Invocation::registerUser());
        requestsToRegister_.push_back(std::make_shared<RegisterRequest>(std::move(completion)));
    }

    virtual const std::vector<std::shared_ptr<SignInRequest>>& requestsToSignIn() const { return requestsToSignIn_; }
    // The authorization parameters are dropped as well, so the record shows that a sign-in came
    // but not with what.
    void signIn(Entityset::AuthorizationParams, AuthorizationCompletion completion) override {
        invocations_.push_back(Invocation::signIn());
        requestsToSignIn_.push_back(std::make_shared<SignInRequest>(std::move(completion)));
    }

private:
    // getCurrentSession() and inferredRegion are const and still record.
    mutable std::vector<Invocation> invocations_;
    // Goes through its virtual getter and setter even inside this class; keep it that way so that
    // overrides see each change.
    std::vector<std::shared_ptr<SessionUpdateToken>> addCurrentSessionUpdateHandlerTokens_;
    // Starts at the default region rather than empty, so the "no region" case has to be set
    // explicitly.
    std::optional<Core::Region> inferredRegionResult_ = Core::Region::default_();
    // Starts as an unregistered session in the default region, with neither token nor user id.
    Core::UserSession currentSessionResult_{false, Core::Region::default_(), std::nullopt, std::nullopt};
    std::vector<std::shared_ptr<AuthMethodsRequest>> requestsToGetAuthMethods_;
    std::vector<std::shared_ptr<RegisterRequest>> requestsToRegister_;
    std::vector<std::shared_ptr<SignInRequest>> requestsToSignIn_;
};

} // namespace TesselAppBase
