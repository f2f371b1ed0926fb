/*
 * Checks how a session is divided between the preference suite, which holds region, user id and
 * registration flag, and the secure store, which holds the token. A session store loads once when
 * it is built and then answers from memory, so the tests fill both stores first and call
 * makeStore() afterwards. Calling it again over the same two stores plays the next launch. The
 * other tests cover failing reads and writes, which are reported and not thrown to the caller, and
 * the handlers that hear of each change.
 */
#include "TesselAppBase/Main/Session/UserSessionDataStore.hpp"

#include "Frameworks/Core/Main/Configurations/BuildType.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "TesselAppBase/Main/Session/UserDataStore.hpp"
#include "TesselAppBase/Tests/Session/SessionTestSupport.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace TesselAppBase {
namespace {

using Core::Region;
using Core::UserSession;
using SessionTests::RecordedErrors;
using SessionTests::SwitchableSecureUserDataStore;

// One handler call, with its arguments in order. The previous session is empty when the store held
// none before.
struct Notification {
    std::optional<UserSession> newSession;
    std::optional<UserSession> previousSession;
    bool operator==(const Notification&) const = default;
};

class UserSessionDataStoreTest : public testing::Test {
protected:
    // The load happens in the constructor, so stored values, failure switches and build type must
    // be set before this call.
    std::shared_ptr<UserSessionDataStore> makeStore() {
        return std::make_shared<UserSessionDataStore>(userData, secure);
    }

    Foundation::Testing::ScopedUserDefaults scopedDefaults;
    // Installed before a test builds a session store, so errors during the load are recorded too.
    RecordedErrors errors;
    std::shared_ptr<Foundation::UserDefaults> defaults = Foundation::UserDefaults::fromSuiteName("session-store-tests");
    std::shared_ptr<UserDataStore> userData = std::make_shared<UserDataStore>(defaults);
    std::shared_ptr<SwitchableSecureUserDataStore> secure = std::make_shared<SwitchableSecureUserDataStore>();
};

// What is stored before the load, and the session it must give.
struct LoadCase {
    const char* name;
    std::optional<std::string> regionID;
    std::optional<std::string> keychainToken;
    std::optional<std::int64_t> userID;
    // Empty means the entry is missing, which is a different case from a stored false.
    std::optional<bool> isUserUnregistered;
    std::optional<std::string> testingToken;
    Core::BuildType buildType;
    std::optional<UserSession> expected;
};

TEST_F(UserSessionDataStoreTest, LoadsTheSessionFromBothStoresOnce) {
    // The rows follow the order of the decisions. Without a known region there is no session;
    // without a token or a user id the result is a guest who keeps only the region; with both, the
    // flag decides whether the user counts as registered.
    const std::vector<LoadCase> cases = {
        {"nothing stored", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         Core::BuildType::release, std::nullopt},
        {"unknown region, whatever else", "atlantis", "tok", 7, false, std::nullopt, Core::BuildType::release,
         std::nullopt},
        {"region but no token drops user id and flag", "fr", std::nullopt, 7, false, std::nullopt,
         Core::BuildType::release, UserSession(false, Region::fr, std::nullopt, std::nullopt)},
        {"registered", "fr", "tok", 7, false, std::nullopt, Core::BuildType::release,
         UserSession(true, Region::fr, "tok", 7)},
        {"token without registration", "fr", "tok", 7, true, std::nullopt, Core::BuildType::release,
         UserSession(false, Region::fr, "tok", 7)},
        {"missing flag reads as registered", "fr", "tok", 7, std::nullopt, std::nullopt, Core::BuildType::release,
         UserSession(true, Region::fr, "tok", 7)},
        {"token without user id is dropped", "fr", "tok", std::nullopt, false, std::nullopt,
         Core::BuildType::release, UserSession(false, Region::fr, std::nullopt, std::nullopt)},
        {"an empty token is a token", "uk", "", 3, false, std::nullopt, Core::BuildType::release,
         UserSession(true, Region::uk, "", 3)},
        {"testing token in an internal build", "uk", std::nullopt, 3, false, "testing", Core::BuildType::local,
         UserSession(true, Region::uk, "testing", 3)},
        {"testing token ignored in a release build", "uk", std::nullopt, 3, false, "testing",
         Core::BuildType::release, UserSession(false, Region::uk, std::nullopt, std::nullopt)},
        {"keychain token wins over the testing one", "uk", "tok", 3, false, "testing",
         Core::BuildType::deploygateBeta, UserSession(true, Region::uk, "tok", 3)},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one suite, and the flag and the testing token are written only when a row
        // has them. Without this removal, a "testing" token would leak into the rows that follow.
        defaults->removePersistentDomain(defaults->domainName());
        userData->setRegionID(c.regionID);
        userData->setUserID(c.userID);
        if (c.isUserUnregistered) userData->setIsUserUnregistered(*c.isUserUnregistered);
        if (c.testingToken) defaults->set(Foundation::PropertyListValue(*c.testingToken), "KTAccessTokenForTesting");
        secure->token = c.keychainToken;

        std::shared_ptr<UserSessionDataStore> store;
        // The build type applies only while the callback runs, so the testing token has to be
        // judged during construction. The session is read after the callback has ended.
        c.buildType.test([&] { store = makeStore(); });
        EXPECT_EQ(store->getCurrentSession(), c.expected);
        // Served from memory: later changes to the stores are not seen.
        userData->setRegionID("us");
        secure->token = "other";
        EXPECT_EQ(store->getCurrentSession(), c.expected);
    }
    EXPECT_TRUE(errors.reports().empty());
    // Loading only reads. Even the rows that drop a token or a user id leave the secure store as
    // it was and report nothing.
    EXPECT_TRUE(secure->writes.empty());
}

TEST_F(UserSessionDataStoreTest, AFailedTokenReadLeavesNoSessionAndIsReportedOnce) {
    // Region and user id are good, so only the failed read can cause the missing session. A token
    // that was merely absent would have given a guest in fr.
    userData->setRegionID("fr");
    userData->setUserID(7);
    secure->failsReads = true;

    const auto store = makeStore();

    EXPECT_EQ(store->getCurrentSession(), std::nullopt);
    ASSERT_EQ(errors.reports().size(), 1u);
    // The message is the thrown error's own description. The domain names the source file and the
    // function, and the checks leave the line number between them open.
    EXPECT_EQ(errors.reports()[0].message, "KeychainFailure.locked");
    EXPECT_TRUE(errors.reports()[0].domain.starts_with("UserSessionDataStore.cpp line "));
    EXPECT_TRUE(errors.reports()[0].domain.ends_with(" UserSessionDataStore()"));
}

// Each row saves a session over a registered one and reads back what the two stores hold.
struct SaveCase {
    const char* name;
    UserSession session;
    std::optional<std::string> token;
    std::optional<std::int64_t> userID;
    bool isUserUnregistered;
};

TEST_F(UserSessionDataStoreTest, SavesEachFieldToItsStore) {
    const std::vector<SaveCase> cases = {
        {"guest", UserSession::fakeGuest(Region::es), std::nullopt, std::nullopt, true},
        {"registered", UserSession::fakeRegistered(9, Region::es, "new"), "new", 9, false},
        {"token without registration", UserSession::fakeUnregisteredUser(9, Region::es, "new"), "new", 9, true},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto store = makeStore();
        // A full session comes first, so that each row has old values to replace. A guest saved
        // over empty stores would pass even if the token and user id were never cleared.
        store->setCurrentSession(UserSession::fakeRegistered(1, Region::us, "old"));
        store->setCurrentSession(c.session);

        EXPECT_EQ(secure->token, c.token);
        EXPECT_EQ(userData->userID(), c.userID);
        // Each row uses es while the first session used us, so this shows that the region was
        // written again.
        EXPECT_EQ(userData->regionID(), "es");
        EXPECT_EQ(userData->isUserUnregistered(), c.isUserUnregistered);
        // What the next launch reads is what was saved.
        EXPECT_EQ(makeStore()->getCurrentSession(), c.session);
    }
}

TEST_F(UserSessionDataStoreTest, AnEqualSessionWritesNothingAndCallsNoHandler) {
    const auto store = makeStore();
    std::vector<Notification> calls;
    const auto token = store->addUpdateHandler(
        [&](const auto& newSession, const auto& previous) { calls.push_back({newSession, previous}); });

    const UserSession session = UserSession::fakeRegistered(4, Region::mx, "t");
    store->setCurrentSession(session);
    // Nothing was stored, so the first change has no previous session.
    ASSERT_EQ(calls, (std::vector<Notification>{{session, std::nullopt}}));
    ASSERT_EQ(secure->writes.size(), 1u);

    // Removed behind the store's back as a probe: if the equal session were saved again, the
    // region would reappear.
    defaults->removeObject("regionId");
    // Built anew from the same values, so the sessions are compared by value and not by identity.
    store->setCurrentSession(UserSession::fakeRegistered(4, Region::mx, "t"));

    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(secure->writes.size(), 1u);
    EXPECT_EQ(userData->regionID(), std::nullopt);
}

// The token could not be written: what the preference store holds must not bring back, at the
// next launch, an account the user left or a new user id paired with the old token.
TEST_F(UserSessionDataStoreTest, AFailedTokenWriteLeavesAGuestForTheNextLaunch) {
    // The first row would have cleared the token and the second would have replaced it. In both,
    // the write fails and "first" stays behind.
    const std::vector<std::pair<const char*, UserSession>> targets = {
        {"sign-out to a guest", UserSession::fakeGuest(Region::uk)},
        {"another account", UserSession::fakeRegistered(2, Region::uk, "second")},
    };
    for (const auto& [name, target] : targets) {
        SCOPED_TRACE(name);
        // The row before left the switch on, and the starting session must be saved in full, token
        // included.
        secure->failsWrites = false;
        const auto store = makeStore();
        const UserSession first = UserSession::fakeRegistered(1, Region::us, "first");
        store->setCurrentSession(first);
        std::vector<Notification> calls;
        const auto token = store->addUpdateHandler(
            [&](const auto& newSession, const auto& previous) { calls.push_back({newSession, previous}); });
        // The recorder serves both rows, so the new report is counted from here.
        const std::size_t reportsBefore = errors.reports().size();

        secure->failsWrites = true;
        store->setCurrentSession(target);

        // The caller is not told; memory and handlers take the new session.
        EXPECT_EQ(store->getCurrentSession(), target);
        EXPECT_EQ(calls, (std::vector<Notification>{{target, first}}));
        ASSERT_EQ(errors.reports().size(), reportsBefore + 1);
        EXPECT_EQ(errors.reports().back().message, "KeychainFailure.locked");
        EXPECT_TRUE(errors.reports().back().domain.ends_with(" setCurrentSession()"));
        // The old token is still in the secure store, but without a user id it is dropped.
        EXPECT_EQ(secure->token, "first");
        // For the second row, a stored user id of 2 would be joined with the token "first" at the
        // next launch. Leaving the id out prevents that pairing.
        EXPECT_EQ(userData->userID(), std::nullopt);
        EXPECT_TRUE(userData->isUserUnregistered());
        // The region of the new session was still saved. The load finds uk and "first" but no user
        // id, drops the token and gives a guest in uk.
        EXPECT_EQ(makeStore()->getCurrentSession(), UserSession::fakeGuest(Region::uk));
    }
}

TEST_F(UserSessionDataStoreTest, HandlersRunForEachChangeUntilTheirTokenGoes) {
    const auto store = makeStore();
    std::vector<Notification> first;
    std::vector<Notification> second;
    const auto firstToken = store->addUpdateHandler(
        [&](const auto& newSession, const auto& previous) { first.push_back({newSession, previous}); });
    auto secondToken = store->addUpdateHandler(
        [&](const auto& newSession, const auto& previous) { second.push_back({newSession, previous}); });

    const UserSession guest = UserSession::fakeGuest(Region::in);
    const UserSession registered = UserSession::fakeRegistered(5, Region::in, "t");
    store->setCurrentSession(guest);
    // The second call must have no effect, so a token may be invalidated more than once.
    firstToken->invalidate();
    firstToken->invalidate();
    store->setCurrentSession(registered);
    // Letting go of the token ends the registration just as invalidating it does, which is why
    // this one is not const.
    secondToken.reset();
    store->setCurrentSession(guest);

    // Of three changes the first handler sees one and the second sees two. The last change reaches
    // neither.
    EXPECT_EQ(first, (std::vector<Notification>{{guest, std::nullopt}}));
    EXPECT_EQ(second, (std::vector<Notification>{{guest, std::nullopt}, {registered, guest}}));
}

TEST_F(UserSessionDataStoreTest, AHandlerChangingRegistrationsAffectsOnlyTheNextChange) {
    const auto store = makeStore();
    int lateCalls = 0;
    int removedCalls = 0;
    // Both tokens are captured by reference, since they are assigned only after the handler that
    // uses them has been written.
    std::shared_ptr<Storehold::HandlerToken> lateToken;
    std::shared_ptr<Storehold::HandlerToken> removedToken;
    // The handler order is not fixed, so each handler may run before or after the other.
    const auto adder = store->addUpdateHandler([&](const auto&, const auto&) {
        // The check limits this to one registration. Without it, the second change would register
        // again and replace the token of the first late handler.
        if (!lateToken) lateToken = store->addUpdateHandler([&](const auto&, const auto&) { ++lateCalls; });
        if (removedToken) removedToken->invalidate();
    });
    removedToken = store->addUpdateHandler([&](const auto&, const auto&) { ++removedCalls; });

    store->setCurrentSession(UserSession::fakeGuest(Region::us));
    // The handlers to call are settled when a change begins: one added during it waits for the
    // next, and one removed during it still runs, whichever comes first.
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(removedCalls, 1);

    // Another region makes this a real change; an equal session would call no handler. The late
    // handler now runs once and the removed one stays at one call.
    store->setCurrentSession(UserSession::fakeGuest(Region::uk));
    EXPECT_EQ(lateCalls, 1);
    EXPECT_EQ(removedCalls, 1);
}

TEST_F(UserSessionDataStoreTest, ATokenOutlivingTheStoreDoesNothing) {
    auto store = makeStore();
    bool called = false;
    const auto token = store->addUpdateHandler([&](const auto&, const auto&) { called = true; });
    // The test now holds no reference to the store, so invalidating the token must work with the
    // store gone.
    store.reset();
    token->invalidate();
    EXPECT_FALSE(called);
}

} // namespace
} // namespace TesselAppBase
