/*
 * Drives the session service through the fakes its fixture supplies: data stores, carrier, API and
 * private users. A test puts a session in the store or leaves it empty, calls the service, then
 * reads the same fakes to see what was written, sent or announced. Requests stay pending until the
 * test settles them with answer, fail or succeed, so a call must have sent one first. Announced
 * changes are collected in `changes` as pairs, new session first and previous one second, and the
 * token from record is held while they are expected.
 */
#include "TesselAppBase/Tests/Services/UserSession/UserSessionServiceFixture.hpp"

#include "Outside/Endpointry/Endpoints/Accounts/Post.hpp"
#include "Outside/Endpointry/Endpoints/Authorizations/Post.hpp"
#include "Outside/Endpointry/Endpoints/Me/AccessToken/PUT.hpp"

#include <stdexcept>

namespace TesselAppBase {
namespace {

using Core::Region;
using Core::UserSession;
using Endpointry::NetworkError;
using Endpointry::Requirement;
using SessionTests::SessionChange;

// Adds no state of its own. GoogleTest builds a new instance for each test, so the fixture's
// members start afresh every time.
class UserSessionServiceTest : public SessionTests::UserSessionServiceFixture {};

TEST_F(UserSessionServiceTest, WithoutAStoredSessionTheGuestIsDetectedAfreshOnEveryCall) {
    const auto service = makeService();
    EXPECT_EQ(service->getCurrentSession(), UserSession::fakeGuest(Region::uk));

    // The same service is asked again, so a guest kept from the first call would still say uk and
    // fail the next check.
    carrier->setIsoCountryCode("us");
    EXPECT_EQ(service->getCurrentSession(), UserSession::fakeGuest(Region::us));
    EXPECT_EQ(service->region(), Region::us);
    EXPECT_FALSE(service->isRegisteredUser());
    EXPECT_EQ(service->userID(), std::nullopt);
    EXPECT_EQ(service->accessToken(), std::nullopt);

    // A country no region serves, then no country at all (the locale gives one unless it has none).
    carrier->setIsoCountryCode("AQ");
    EXPECT_EQ(service->getCurrentSession().region(), Region::default_());
    // All the reads above must leave no trace: had one of them stored its guest, later calls would
    // return that session instead of looking at the carrier again.
    EXPECT_EQ(dataStore->getCurrentSession(), std::nullopt);
    EXPECT_EQ(userData->regionID(), std::nullopt);
}

TEST_F(UserSessionServiceTest, ResetToGuestKeepsTheRegionAndLeavesThePrivateUsersAlone) {
    const auto service = makeService();
    const UserSession registered = UserSession::fakeRegistered(8, Region::es, "token");
    dataStore->setCurrentSession(registered);
    // Recording starts after the registered session is stored, so that write does not show up in
    // `changes`.
    const auto token = record(*service);

    service->resetToGuest();

    EXPECT_EQ(service->getCurrentSession(), UserSession::fakeGuest(Region::es));
    // Comparing the whole vector also proves that the reset announced one change and not several.
    EXPECT_EQ(changes, (std::vector<SessionChange>{{UserSession::fakeGuest(Region::es), registered}}));
    EXPECT_TRUE(privateUsers->storeCalls().empty());
    // The token and the user ID go, while es survives inside the new guest.
    EXPECT_EQ(secure->token, std::nullopt);
    EXPECT_EQ(userData->userID(), std::nullopt);
}

// The service presents an absent session as the default guest. Storing that very guest therefore
// changes the store, from nothing to guest uk, but not what the service reports.
TEST_F(UserSessionServiceTest, StoringTheDefaultGuestFiresNoServiceHandler) {
    const auto service = makeService();
    std::vector<std::pair<std::optional<UserSession>, std::optional<UserSession>>> storeCalls;
    // A second listener sits on the store itself, so that the two views of one write can be
    // compared.
    const auto storeToken = dataStore->addUpdateHandler(
        [&](const auto& next, const auto& previous) { storeCalls.emplace_back(next, previous); });
    const auto token = record(*service);

    service->resetToGuest();

    EXPECT_EQ(dataStore->getCurrentSession(), UserSession::fakeGuest(Region::uk));
    // One call here shows that a write did happen, so the empty `changes` below means the service
    // held it back.
    EXPECT_EQ(storeCalls.size(), 1u);
    EXPECT_TRUE(changes.empty());
}

TEST_F(UserSessionServiceTest, UpdateRegionKeepsTheKindOfSession) {
    const auto service = makeService();
    const UserSession registered = UserSession::fakeRegistered(8, Region::es, "token");
    dataStore->setCurrentSession(registered);
    const auto token = record(*service);
    // Storing the session above may already have written to the secure store, so the check
    // compares against this count and not against zero.
    const std::size_t writes = secure->writes.size();

    // Setting the region already in use must neither announce a change nor write the token again.
    service->updateRegion(Region::es);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(secure->writes.size(), writes);

    // Only the region may differ afterwards: user 8 and "token" stay, and the session remains a
    // registered one.
    service->updateRegion(Region::mx);
    const UserSession moved = UserSession::fakeRegistered(8, Region::mx, "token");
    EXPECT_EQ(service->getCurrentSession(), moved);
    EXPECT_EQ(changes, (std::vector<SessionChange>{{moved, registered}}));
    EXPECT_EQ(userData->regionID(), "mx");
    // A region change is purely local and sends no request.
    EXPECT_TRUE(api->sent().empty());
}

TEST_F(UserSessionServiceTest, RegistrationAndSignInChooseTheRequirementBySessionType) {
    const auto service = makeService();
    const std::vector<std::pair<std::optional<UserSession>, Requirement>> cases = {
        {std::nullopt, Requirement::clientCredential},
        {UserSession::fakeGuest(Region::fr), Requirement::clientCredential},
        {UserSession::fakeRegistered(1, Region::fr, "t"), Requirement::accessToken},
        {UserSession::fakeUnregisteredUser(1, Region::fr, "t"), Requirement::accessToken},
    };
    for (const auto& [session, requirement] : cases) {
        // The case without a session has to stay first. It skips the write and does not clear the
        // store, so further down it would run with the session of the case before it.
        if (session) dataStore->setCurrentSession(*session);
        // These requests are never answered, so neither call replaces the session that the case
        // has set.
        service->registerUser(Entityset::Account{.email = "cook@example.com"}, [](auto) {});
        service->signIn(Entityset::AuthorizationParams{.email = "cook@example.com"}, [](auto) {});

        // The list of sent endpoints grows with each round; the last entry belongs to the current
        // case.
        const auto registration = api->sentEndpoints<Endpointry::Endpoints::Accounts::Post>().back();
        const auto signIn = api->sentEndpoints<Endpointry::Endpoints::Authorizations::Post>().back();
        EXPECT_EQ(registration.requirement, requirement);
        EXPECT_EQ(registration.accountParams.email, "cook@example.com");
        EXPECT_EQ(signIn.requirement, requirement);
        // Pins the numeric values too: 0 for clientCredential and 2 for accessToken, so reordering
        // the enum would fail here.
        EXPECT_EQ(static_cast<int>(requirement), requirement == Requirement::clientCredential ? 0 : 2);
    }
}

TEST_F(UserSessionServiceTest, ARegistrationSetsTheSessionBeforeItCompletes) {
    const auto service = makeService();
    dataStore->setCurrentSession(UserSession::fakeGuest(Region::in));
    const auto token = record(*service);
    std::vector<SessionChange> seenAtCompletion;
    std::optional<Base::Result<Entityset::AccessToken, NetworkError>> completed;
    // Copies the changes while the completion runs. Looking at them only after the answer could
    // not tell whether the session was set before or after the completion.
    service->registerUser(Entityset::Account{}, [&](auto result) {
        seenAtCompletion = changes;
        completed = std::move(result);
    });

    // The server says the account is not registered yet: a token without registration.
    const Entityset::AccessToken issued = accessToken("new-token", 31, false);
    answer(issued);

    // The region comes from the guest stored beforehand, while the token, user ID 31 and the
    // missing registration come from the answer.
    const UserSession expected(false, Region::in, "new-token", 31);
    EXPECT_EQ(service->getCurrentSession(), expected);
    EXPECT_EQ(service->getCurrentSession().sessionType(), UserSession::SessionType::unregisteredUser);
    EXPECT_EQ(seenAtCompletion, (std::vector<SessionChange>{{expected, UserSession::fakeGuest(Region::in)}}));
    // The optional stays empty if the completion never runs, so this separates "not called" from
    // "failed".
    ASSERT_TRUE(completed && completed->isSuccess());
    EXPECT_EQ(completed->successValue(), issued);
    EXPECT_EQ(privateUsers->storeCalls(), std::vector<Entityset::PrivateUser>{issued.user});
}

TEST_F(UserSessionServiceTest, SignInWithoutATokenOrWithAFailureChangesNothing) {
    const auto service = makeService();
    const UserSession guest = UserSession::fakeGuest(Region::fr);
    dataStore->setCurrentSession(guest);
    const auto token = record(*service);
    std::vector<Base::Result<Entityset::AuthorizationResult, NetworkError>> results;
    const auto collect = [&](auto result) { results.push_back(std::move(result)); };

    service->signIn(Entityset::AuthorizationParams{}, collect);
    // A successful answer may carry no token. The caller still receives the verification UUID, but
    // there is nothing to build a session from.
    answer(Entityset::AuthorizationResult{.accessToken = std::nullopt, .phoneNumberVerificationUUID = "uuid"});
    service->signIn(Entityset::AuthorizationParams{}, collect);
    fail(NetworkError::unauthorized());
    service->registerUser(Entityset::Account{}, [&](auto result) {
        // An ASSERT in a lambda returns from that lambda only; the test body goes on.
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.failureValue().caseIndex(), NetworkError::forbidden().caseIndex());
    });
    fail(NetworkError::forbidden());

    ASSERT_EQ(results.size(), 2u);
    ASSERT_TRUE(results[0].isSuccess());
    EXPECT_EQ(results[0].successValue().phoneNumberVerificationUUID, "uuid");
    ASSERT_TRUE(results[1].isFailure());
    EXPECT_EQ(results[1].failureValue().caseName(), "unauthorized");
    // None of the three outcomes, a success without a token and two failures, may touch the guest,
    // announce a change or store a user.
    EXPECT_EQ(service->getCurrentSession(), guest);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(privateUsers->storeCalls().empty());
}

TEST_F(UserSessionServiceTest, ASignInWhoseUserCannotBeStoredStillSucceeds) {
    const auto service = makeService();
    // The user store will fail with this exception, which must not turn the sign-in itself into a
    // failure.
    privateUsers->setStoreFailure(std::make_exception_ptr(std::runtime_error("disk full")));
    bool succeeded = false;
    service->signIn(Entityset::AuthorizationParams{}, [&](auto result) { succeeded = result.isSuccess(); });

    answer(Entityset::AuthorizationResult{.accessToken = accessToken("t", 5, true)});

    EXPECT_TRUE(succeeded);
    // No session was stored before, so the region is taken from the default guest, uk.
    EXPECT_EQ(service->getCurrentSession(), UserSession(true, Region::uk, "t", 5));
    // The failed attempt still counts as one call, which shows that storing was tried.
    EXPECT_EQ(privateUsers->storeCalls().size(), 1u);
}

TEST_F(UserSessionServiceTest, AReleasedServiceStillCompletesButSetsNoSession) {
    auto service = makeService();
    int completions = 0;
    service->registerUser(Entityset::Account{}, [&](auto result) { completions += result.isSuccess(); });
    service->signIn(Entityset::AuthorizationParams{}, [&](auto result) { completions += result.isSuccess(); });
    service->updateSessionAccessTokenToJWT();
    // Keeps the three requests in call order: 0 is the registration, 1 the sign-in, 2 the token
    // upgrade. They are answered only after the service is released.
    const auto sent = api->sent();
    // No update token is held in this test; one would keep the service alive past this line.
    service.reset();

    sent[0]->succeed(accessToken("a", 1, true));
    sent[1]->succeed(Entityset::AuthorizationResult{.accessToken = accessToken("b", 2, true)});
    sent[2]->succeed(accessToken("c", 3, true));
    // Runs the work waiting on the main queue, so a late session write would have happened before
    // the checks.
    Dispatch::MainQueue::drain();

    // Two and not three, because the token upgrade takes no completion. Each success adds 1.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(dataStore->getCurrentSession(), std::nullopt);
    EXPECT_TRUE(privateUsers->storeCalls().empty());
}

TEST_F(UserSessionServiceTest, TheTokenUpgradeChangesTheSessionOnlyOnANewAnswer) {
    const auto service = makeService();
    const UserSession registered = UserSession::fakeRegistered(8, Region::es, "opaque");
    dataStore->setCurrentSession(registered);
    const auto token = record(*service);

    service->updateSessionAccessTokenToJWT();
    ASSERT_EQ(api->sentEndpoints<Endpointry::Endpoints::Me::AccessToken::PUT>().size(), 1u);
    fail(NetworkError::serviceUnavailable());
    EXPECT_EQ(service->getCurrentSession(), registered);

    service->updateSessionAccessTokenToJWT();
    // The answer repeats the token already in the session, so there is no difference to announce.
    answer(accessToken("opaque", 8, true));
    EXPECT_TRUE(changes.empty());

    service->updateSessionAccessTokenToJWT();
    answer(accessToken("jwt", 8, true));
    const UserSession upgraded = UserSession::fakeRegistered(8, Region::es, "jwt");
    // After three upgrades only one change is recorded: the failure and the repeated token added
    // none.
    EXPECT_EQ(changes, (std::vector<SessionChange>{{upgraded, registered}}));
    EXPECT_EQ(secure->token, "jwt");
    // Unlike a sign-in, the upgrade does not store the user that comes with the token.
    EXPECT_TRUE(privateUsers->storeCalls().empty());
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(UserSessionServiceTest, AnUpdateRegistrationKeepsTheServiceUntilItsTokenGoes) {
    auto service = makeService();
    std::weak_ptr<UserSessionService> weak = service;
    auto token = record(*service);
    // Drops the test's own reference; from here the registration held by `token` is what keeps the
    // service alive.
    service.reset();
    ASSERT_FALSE(weak.expired());

    // Still working without any other owner: absent sessions become the default guest.
    dataStore->setCurrentSession(UserSession::fakeRegistered(2, Region::fr, "t"));
    EXPECT_EQ(changes,
              (std::vector<SessionChange>{{UserSession::fakeRegistered(2, Region::fr, "t"), UserSession::fakeGuest(Region::uk)}}));

    // Releasing the registration frees the last owner, so the service must be gone at once.
    token.reset();
    EXPECT_TRUE(weak.expired());
}

} // namespace
} // namespace TesselAppBase
