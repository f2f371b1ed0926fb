/*
 * Describes the user session mock, whose session is a preset that one operation, the region
 * update, rewrites. Other session operations are only recorded. Sign-in, registration and auth
 * method requests are stored until the test completes them, and update handlers are stored as
 * tokens that the test must fire itself. The session is read and written through virtual
 * accessors, so a derived double can supply its own storage.
 */
#include "TesselAppBase/TestingSupport/Services/UserSession/MockUserSessionService.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using Core::Region;
using Core::UserSession;
using TesselAppBase::MockUserSessionService;
using TesselAppBase::UserSessionServiceProtocol;
using Invocation = MockUserSessionService::Invocation;

TEST(MockUserSessionServiceTest, RegionUpdateRewritesOnlyTheRegionOfThePresetSession) {
    auto mock = std::make_shared<MockUserSessionService>();
    UserSessionServiceProtocol& service = *mock;
    // The initial preset has the default region, false in its first field and nothing in the last
    // two.
    EXPECT_EQ(service.getCurrentSession(), UserSession(false, Region::default_(), std::nullopt, std::nullopt));
    EXPECT_EQ(mock->inferredRegion(), Region::default_());

    mock->setCurrentSessionResult(UserSession(true, Region::us, "token", 3));
    // A repeated update to the same region leaves the same session but is recorded again. Only the
    // region moves from us to fr; true, "token" and 3 are carried over.
    service.updateRegion(Region::fr);
    service.updateRegion(Region::fr);
    EXPECT_EQ(service.getCurrentSession(), UserSession(true, Region::fr, "token", 3));

    // These are recorded and change nothing.
    service.resetToGuest();
    service.updateSessionAccessTokenToJWT();
    mock->logIn(UserSession::fakeGuest());
    // Reads the preset directly, which adds no entry. That is why the record below holds two
    // currentSession entries although the session is inspected three times.
    EXPECT_EQ(mock->currentSessionResult(), UserSession(true, Region::fr, "token", 3));

    // resetToGuest is recorded as logOut. The region and the session passed to logIn are part of
    // their entries.
    EXPECT_EQ(mock->invocations(),
              (std::vector<Invocation>{Invocation::currentSession(), Invocation::inferredRegion(),
                                       Invocation::updateRegion(Region::fr), Invocation::updateRegion(Region::fr),
                                       Invocation::currentSession(), Invocation::logOut(),
                                       Invocation::updateSessionAccessTokenToJWT(),
                                       Invocation::logIn(UserSession::fakeGuest())}));

    // The inferred region is a preset of its own, separate from the session, and it may be absent.
    mock->setInferredRegionResult(std::nullopt);
    EXPECT_EQ(mock->inferredRegion(), std::nullopt);
}

TEST(MockUserSessionServiceTest, KeepsRequestsAndHandlersUntilTheTestFinishesThem) {
    MockUserSessionService mock;
    std::vector<int> signedIn;
    mock.signIn(Entityset::AuthorizationParams{}, [&](auto) { signedIn.push_back(1); });
    mock.signIn(Entityset::AuthorizationParams{}, [&](auto result) {
        signedIn.push_back(2);
        EXPECT_EQ(result.error(), Endpointry::NetworkError::unauthorized());
    });
    mock.registerUser(Entityset::Account{}, [](auto) {});
    mock.getAuthMethods([](auto) {});
    ASSERT_EQ(mock.requestsToSignIn().size(), 2u);
    // Failing the second sign-in leaves the first one pending, so only 2 is pushed.
    mock.requestsToSignIn()[1]->fail(Endpointry::NetworkError::unauthorized());
    EXPECT_EQ(signedIn, std::vector<int>{2});

    std::vector<std::pair<UserSession, UserSession>> heard;
    auto token = mock.addCurrentSessionUpdateHandler(
        [&](const UserSession& newSession, const UserSession& previous) { heard.emplace_back(newSession, previous); });
    ASSERT_EQ(mock.addCurrentSessionUpdateHandlerTokens().size(), 1u);
    EXPECT_EQ(mock.addCurrentSessionUpdateHandlerTokens()[0], token);
    // Neither changing the region nor resetting to guest notifies handlers. Code that relies on a
    // notification needs the test to run the token's action.
    mock.updateRegion(Region::uk);
    mock.resetToGuest();
    EXPECT_TRUE(heard.empty());
    // The new session comes first and the previous one second. Passing uk only in the new one lets
    // the check below detect swapped arguments.
    mock.addCurrentSessionUpdateHandlerTokens()[0]->action(UserSession::fakeGuest(Region::uk), UserSession::fakeGuest());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first.region(), Region::uk);

    mock.reset();
    EXPECT_TRUE(mock.invocations().empty());
    // The reset clears the record while pending requests and registered handlers remain available.
    EXPECT_EQ(mock.requestsToRegister().size(), 1u);
    EXPECT_EQ(mock.requestsToGetAuthMethods().size(), 1u);
    EXPECT_EQ(mock.addCurrentSessionUpdateHandlerTokens().size(), 1u);
    EXPECT_EQ(Invocation::signIn(), Invocation::signIn());
}

// The operations go through the overridable preset, so a derived double decides what they read
// and where the rewritten session goes.
TEST(MockUserSessionServiceTest, DerivedPresetIsWhatTheOperationsReadAndWrite) {
    // The getter and setter are overridden as a pair: the region update reads through one and
    // writes through the other. With only the getter overridden, the rewritten session would go to
    // the base and stored would keep mx.
    struct Derived : MockUserSessionService {
        UserSession stored = UserSession(true, Region::mx, "derived", 1);
        UserSession currentSessionResult() const override { return stored; }
        void setCurrentSessionResult(UserSession session) override { stored = std::move(session); }
    };
    Derived derived;
    UserSessionServiceProtocol& service = derived;
    EXPECT_EQ(service.getCurrentSession(), UserSession(true, Region::mx, "derived", 1));
    // Reads the stored session, swaps mx for cl and writes it back through the override, keeping
    // "derived" and 1.
    service.updateRegion(Region::cl);
    EXPECT_EQ(derived.stored, UserSession(true, Region::cl, "derived", 1));
    // The qualified name bypasses virtual dispatch to look at the base's own preset, which still
    // has its initial value because nothing was written there.
    EXPECT_EQ(derived.MockUserSessionService::currentSessionResult(),
              UserSession(false, Region::default_(), std::nullopt, std::nullopt));
}

} // namespace
