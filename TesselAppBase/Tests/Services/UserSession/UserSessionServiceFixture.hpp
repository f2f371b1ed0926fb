/*
 * Gives tests of the user session service a common setup and short ways to drive it. A test
 * prepares the stores, builds a service with makeService, holds the token from record, and then
 * finishes the newest API request through answer or fail, which also drain the main queue.
 * Notifications collect in `changes` in the order they arrive. Services built within one test
 * share the fixture's stores and API, so a later one works on the data an earlier one left there.
 */
#pragma once

#include "Frameworks/Core/TestingSupport/MockCarrier.hpp"
#include "Outside/Endpointry/Testing/FakeTesselAPI.hpp"
#include "Outside/Storehold/Testing/FakePrivateUserDataStore.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Foundation/Testing/ScopedUserDefaults.hpp"
#include "TesselAppBase/Main/Services/UserSession/UserSessionService.hpp"
#include "TesselAppBase/Main/Session/AdminToolsDataStore.hpp"
#include "TesselAppBase/Main/Session/UserDataStore.hpp"
#include "TesselAppBase/Main/Session/UserSessionDataStore.hpp"
#include "TesselAppBase/Tests/Session/SessionTestSupport.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace TesselAppBase::SessionTests {

// Holds the sessions in the order the handler receives them, new before previous. The defaulted
// comparison lets a test compare a whole list of changes at once.
struct SessionChange {
    Core::UserSession newSession;
    Core::UserSession previousSession;
    bool operator==(const SessionChange&) const = default;
};

// A service over a real session data store and preference suite, with the recording API, an
// in-memory private-user store and a carrier the test can move between countries.
class UserSessionServiceFixture : public testing::Test {
protected:
    // The service is built on demand, not as a member, so that a test can fill the stores and
    // choose the system version or build type beforehand. The locale is fixed here, so it does not
    // follow the machine that runs the tests.
    std::shared_ptr<UserSessionService> makeService(Foundation::OperatingSystemVersion system = {17, 0, 0},
                                                    Core::BuildType buildType = Core::BuildType::release) {
        auto information = Core::AppEnvironmentInformation::fake(system);
        information.buildType = buildType;
        information.systemLocale = Foundation::Locale("en_US");
        // The list holds the fixture's own pointer, so a later change to `carrier` is made on the
        // same object the service was given.
        information.networkCarriers = {carrier};
        return std::make_shared<UserSessionService>(dataStore, adminTools, std::move(information), privateUsers, api);
    }

    // Records each service notification while the returned token lives.
    std::shared_ptr<Storehold::HandlerToken> record(UserSessionService& service) {
        return service.addCurrentSessionUpdateHandler(
            [this](const Core::UserSession& next, const Core::UserSession& previous) {
                changes.push_back({next, previous});
            });
    }

    // Finishes the newest request only; with several open, older ones have to be answered through
    // `api` directly.
    template <class Value>
    void answer(Value value) {
        api->last()->succeed(std::move(value));
        Dispatch::MainQueue::drain();
    }
    void fail(Endpointry::NetworkError error) {
        api->last()->fail(std::move(error));
        Dispatch::MainQueue::drain();
    }

    // The name follows from the id, so user 7 is called "Cook 7". Fields not set here keep their
    // defaults.
    static Entityset::AccessToken accessToken(std::string token, std::int64_t userID, bool isRegistered) {
        Entityset::AccessToken value;
        value.token = std::move(token);
        value.user.id = userID;
        value.user.name = "Cook " + std::to_string(userID);
        value.user.isRegistered = isRegistered;
        return value;
    }

    // The declaration order below matters: `userData` needs `defaults`, and `dataStore` needs
    // `userData` and `secure`. Being first, `scopedDefaults` is also destroyed last.
    Foundation::Testing::ScopedUserDefaults scopedDefaults;
    RecordedErrors errors;
    std::shared_ptr<Foundation::UserDefaults> defaults = Foundation::UserDefaults::fromSuiteName("session-service-tests");
    std::shared_ptr<UserDataStore> userData = std::make_shared<UserDataStore>(defaults);
    std::shared_ptr<SwitchableSecureUserDataStore> secure = std::make_shared<SwitchableSecureUserDataStore>();
    std::shared_ptr<UserSessionDataStore> dataStore = std::make_shared<UserSessionDataStore>(userData, secure);
    // Opened on the same suite as `userData`, so both read and write one set of preferences.
    std::shared_ptr<AdminToolsDataStore> adminTools = std::make_shared<AdminToolsDataStore>(defaults);
    std::shared_ptr<Storehold::Testing::FakePrivateUserDataStore> privateUsers =
        std::make_shared<Storehold::Testing::FakePrivateUserDataStore>();
    std::shared_ptr<Endpointry::Testing::FakeTesselAPI> api = std::make_shared<Endpointry::Testing::FakeTesselAPI>();
    std::shared_ptr<Core::MockCarrier> carrier = std::make_shared<Core::MockCarrier>("GB", "Carrier");
    std::vector<SessionChange> changes;
};

} // namespace TesselAppBase::SessionTests
