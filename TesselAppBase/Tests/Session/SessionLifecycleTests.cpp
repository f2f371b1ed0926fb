/*
 * Takes one user from guest through registration, a token change, a region change and sign-out
 * over three launches, using the real preference and session stores with a fake API, keychain and
 * private user store. Launch builds the object graph anew, so what survives a launch must come
 * from the suite's file or from the shared fakes. Requests are answered by hand through the fake
 * API, and the main queue is then drained before the outcome is checked. Both update handlers
 * append to one list, which the end of the test compares with the whole chain of sessions.
 */
#include "Frameworks/Core/TestingSupport/MockCarrier.hpp"
#include "Frameworks/Core/TestingSupport/MockSecureUserDataStore.hpp"
#include "Outside/Endpointry/Endpoints/Accounts/Post.hpp"
#include "Outside/Endpointry/Endpoints/Me/AccessToken/PUT.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Outside/Storehold/Testing/FakePrivateUserDataStore.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/System/FileManager.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "TesselAppBase/Main/Services/UserSession/UserSessionService.hpp"
#include "TesselAppBase/Main/Session/AdminToolsDataStore.hpp"
#include "TesselAppBase/Main/Session/UserDataStore.hpp"
#include "TesselAppBase/Main/Session/UserSessionDataStore.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace TesselAppBase {
namespace {

using Core::Region;
using Core::UserSession;

constexpr std::string_view suiteName = "com.mealmoot.ios.session-lifecycle";

// One launch of the app: the suite is opened from its file, the keychain outlives launches.
struct Launch {
    // What outlives a launch is passed in, and the rest is built here. Members are initialised in
    // declaration order, and each one uses those before it, so defaults, userData and dataStore
    // must stay declared in that order.
    Launch(const std::shared_ptr<Core::SecureUserDataStore>& keychain,
           const std::shared_ptr<Endpointry::TesselAPIType>& api,
           const std::shared_ptr<Storehold::PrivateUserDataStoreType>& privateUsers,
           const std::shared_ptr<const Core::CarrierType>& carrier)
        : defaults(Foundation::UserDefaults::fromSuiteName(suiteName)),
          userData(std::make_shared<UserDataStore>(defaults)),
          dataStore(std::make_shared<UserSessionDataStore>(userData, keychain)) {
        auto information = Core::AppEnvironmentInformation::fake({17, 0, 0});
        // The locale says US while the carrier passed by the test says GB. The guest is expected
        // in the uk region, so the carrier has to win over the locale.
        information.systemLocale = Foundation::Locale("en_US");
        information.networkCarriers = {carrier};
        service = std::make_shared<UserSessionService>(
            dataStore, std::make_shared<AdminToolsDataStore>(defaults), std::move(information), privateUsers, api);
    }

    std::shared_ptr<Foundation::UserDefaults> defaults;
    std::shared_ptr<UserDataStore> userData;
    std::shared_ptr<UserSessionDataStore> dataStore;
    std::shared_ptr<UserSessionService> service;
};

TEST(SessionLifecycle, GuestRegistersUpgradesMovesAndSignsOutAcrossLaunches) {
    Foundation::Testing::ScopedUserDefaults scoped;
    const auto keychain = std::make_shared<Core::MockSecureUserDataStore>();
    const auto api = std::make_shared<Endpointry::Testing::FakeTesselAPI>();
    const auto privateUsers = std::make_shared<Storehold::Testing::FakePrivateUserDataStore>();
    const auto carrier = std::make_shared<Core::MockCarrier>("GB", std::nullopt);
    // Writes the suite out before the simulated restart, so the next launch has a file to read. A
    // failed assertion in here leaves only the lambda, not the test.
    const auto relaunch = [&] {
        ASSERT_TRUE(Foundation::UserDefaults::fromSuiteName(suiteName)->synchronize());
        Foundation::Testing::ScopedUserDefaults::relaunch();
    };

    // Pairs hold the new session first and the previous one second, in the order of the handler's
    // arguments. The list is declared before the launch because the handlers capture it by
    // reference.
    std::vector<std::pair<UserSession, UserSession>> changes;
    std::optional<Launch> launch(std::in_place, keychain, api, privateUsers, carrier);
    auto token = launch->service->addCurrentSessionUpdateHandler(
        [&](const UserSession& next, const UserSession& previous) { changes.emplace_back(next, previous); });

    // A first launch: a guest in the detected region, nothing stored.
    const UserSession guest = UserSession::fakeGuest(Region::uk);
    EXPECT_EQ(launch->service->getCurrentSession(), guest);
    // The detected guest is served by the service but not saved, so the data store still reports
    // no session.
    EXPECT_EQ(launch->dataStore->getCurrentSession(), std::nullopt);

    Entityset::AccessToken issued;
    issued.token = "opaque";
    issued.user.id = 42;
    issued.user.name = "Kit";
    issued.user.isRegistered = true;
    bool registered = false;
    launch->service->registerUser(Entityset::Account{.email = "kit@example.com"},
                                  [&](auto result) { registered = result.isSuccess(); });
    // A guest has no user token to send, so registration must go out with the client credential.
    ASSERT_EQ(api->last()->endpointAs<Endpointry::Endpoints::Accounts::Post>()->requirement,
              Endpointry::Requirement::clientCredential);
    api->last()->succeed(issued);
    Dispatch::MainQueue::drain();
    ASSERT_TRUE(registered);
    // The account combines the user id and token of the response with the region the guest already
    // had.
    const UserSession account = UserSession::fakeRegistered(42, Region::uk, "opaque");
    EXPECT_EQ(launch->service->getCurrentSession(), account);
    EXPECT_EQ(privateUsers->storeCalls(), std::vector<Entityset::PrivateUser>{issued.user});

    launch->service->updateSessionAccessTokenToJWT();
    ASSERT_NE(api->last()->endpointAs<Endpointry::Endpoints::Me::AccessToken::PUT>(), nullptr);
    // The reply reuses the same user with another token, so the expected session differs from the
    // account only in "jwt".
    issued.token = "jwt";
    api->last()->succeed(issued);
    Dispatch::MainQueue::drain();
    const UserSession upgraded = UserSession::fakeRegistered(42, Region::uk, "jwt");

    launch->service->updateRegion(Region::fr);
    // A region change keeps the user id and the token: 42 and "jwt" stay, uk becomes fr.
    const UserSession moved = UserSession::fakeRegistered(42, Region::fr, "jwt");
    EXPECT_EQ(launch->service->getCurrentSession(), moved);

    // The next launch reads the account back from the file and the keychain.
    token.reset();
    // The token and the launch go before the restart, so no object of the old launch is left
    // holding the suite.
    launch.reset();
    relaunch();
    EXPECT_TRUE(std::filesystem::exists(scoped.filePath(suiteName)));
    launch.emplace(keychain, api, privateUsers, carrier);
    EXPECT_EQ(launch->service->getCurrentSession(), moved);
    // The old handler went with its token, so the new launch needs its own. It is added after the
    // load, and the final list has no entry for reading the session back.
    token = launch->service->addCurrentSessionUpdateHandler(
        [&](const UserSession& next, const UserSession& previous) { changes.emplace_back(next, previous); });

    launch->service->resetToGuest();
    // Signing out keeps the chosen region: the guest is in fr, not in the uk region detected from
    // the carrier.
    const UserSession signedOut = UserSession::fakeGuest(Region::fr);
    EXPECT_EQ(keychain->getAccessToken(), std::nullopt);

    token.reset();
    launch.reset();
    relaunch();
    launch.emplace(keychain, api, privateUsers, carrier);
    EXPECT_EQ(launch->service->getCurrentSession(), signedOut);
    // Unlike the guest of the first launch, this one was saved, so the data store returns it as
    // well and the region fr survives the restart.
    EXPECT_EQ(launch->dataStore->getCurrentSession(), signedOut);

    // Five sessions give four changes, and each pair's previous session is the new session of the
    // pair before it.
    EXPECT_EQ(changes, (std::vector<std::pair<UserSession, UserSession>>{
                           {account, guest}, {upgraded, account}, {moved, upgraded}, {signedOut, moved}}));
}

} // namespace
} // namespace TesselAppBase
