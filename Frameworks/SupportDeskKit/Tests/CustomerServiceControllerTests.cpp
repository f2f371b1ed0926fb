/*
 * Checks the support chat controller by comparing the exact calls it makes on the Freshchat SDK,
 * in order, with a written list. The fixture sets up a main bundle with made-up settings, a call
 * record and a log sink before it builds the controller, and takeCalls() empties the record
 * between steps. After each fixture test the log is searched for the setting values. The shared
 * controller and the null checks are tested outside the fixture, in child processes, because the
 * first can be built only once per process and the second end the process.
 */
#include "Frameworks/SupportDeskKit/Main/CustomerServiceController.hpp"

#include "Outside/FreshchatSDK/ConversationsViewController.hpp"
#include "Outside/FreshchatSDK/Freshchat.hpp"
#include "Outside/FreshchatSDK/FreshchatConfig.hpp"
#include "Outside/FreshchatSDK/FreshchatUser.hpp"
#include "Outside/FreshchatSDK/Testing/ScopedFreshchatRecord.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/Foundation/System/Bundle.hpp"
#include "Platform/Foundation/PropertyList/PropertyListSerialization.hpp"
#include "Platform/Foundation/Testing/RecordingLogSink.hpp"
#include "Platform/Foundation/Testing/ScopedMainBundle.hpp"
#include "Platform/Foundation/Testing/TemporaryDirectory.hpp"
#include "Platform/Foundation/Text/TextUtilities.hpp"
#include "Platform/Foundation/Values/UUID.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/Testing/ApplicationStateReads.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using FreshchatSDK::Freshchat;
using FreshchatSDK::FreshchatCall;
using FreshchatSDK::FreshchatCallArgument;
using FreshchatSDK::FreshchatUser;
using SupportDeskKit::CustomerServiceController;
using EntryPoint = CustomerServiceController::EntryPoint;
using UserProperties = CustomerServiceController::UserProperties;
namespace SDKTesting = FreshchatSDK::Testing;

// Each call starts with a line break, so in a failure message the list stands below the text it is
// appended to.
std::string printed(const std::vector<FreshchatCall>& calls) {
    std::string text;
    for (const FreshchatCall& call : calls) text += "\n  " + call.description();
    return text;
}

// The record expected for one user property. The receiver is the object's address, so the same
// call on another Freshchat object would not match.
FreshchatCall property(const Freshchat& freshchat, std::string_view key, std::string_view value) {
    return {"Freshchat", &freshchat, "setUserPropertyforKey:withValue:", {key, value}};
}

// The three settings, made up for each run: none is ever written in a source or fixture file.
struct Settings {
    // Random values can't turn up in a log line by chance, so finding one there means that it
    // leaked.
    std::string appID = Foundation::lowercased(Foundation::UUID().uuidString());
    std::string appKey = Foundation::lowercased(Foundation::UUID().uuidString());
    // Eight characters of a UUID form the middle part, giving for example msdk.1a2b3c4d.example.
    std::string domain = "msdk." + Foundation::lowercased(Foundation::UUID().uuidString().substr(0, 8)) + ".example";
};

// The host's main bundle: a scratch folder whose Info.plist holds the entries given.
class HostBundle {
public:
    // The file has to be complete before the bundle is made from the folder, so main_ is filled
    // last.
    explicit HostBundle(const Foundation::PropertyListValue::Dictionary& info) {
        const Foundation::Data data =
            Foundation::PropertyListSerialization::dataFromPropertyList(info, Foundation::PropertyListFormat::xml);
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before the bundle is opened below.
        std::ofstream(folder_ / "Info.plist", std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.count()));
        main_.emplace(Foundation::Bundle::fromPath(folder_.path().string()));
    }

private:
    // Declared before main_ and therefore destroyed after it, so the folder is still there for as
    // long as the bundle stands in as the main one.
    Foundation::Testing::TemporaryDirectory folder_{"support-desk-kit"};
    // Optional because it can be made only once the constructor has written the file.
    std::optional<Foundation::Testing::ScopedMainBundle> main_;
};

// A complete set of entries. The test of missing settings copies it and spoils one entry at a
// time.
Foundation::PropertyListValue::Dictionary infoWith(const Settings& settings) {
    return {{"FreshchatAppID", settings.appID},
            {"FreshchatAppKey", settings.appKey},
            {"FreshchatDomain", settings.domain},
            {"CFBundleIdentifier", "com.example.host"}};
}

// Members are built in the order they are declared, and the tests depend on that order: the log
// sink and the main bundle must be in place when the controller's constructor reads its settings.
class CustomerServiceControllerTest : public testing::Test {
protected:
    void TearDown() override {
        // Lets delayed and queued work run before the application is reset, so that it does not
        // reach the next test and its log lines are searched too.
        clock.advance(5);
        Dispatch::MainQueue::drain();
        UIKit::Testing::resetApplication();
        for (const auto& entry : logs.records()) {
            for (const std::string* value : {&settings.appID, &settings.appKey, &settings.domain}) {
                // The unredacted text is searched, so a value that the log would mask as private
                // still fails the test. The values must not be empty, since an empty text is found
                // in every message.
                EXPECT_EQ(entry.unredactedMessage.find(*value), std::string::npos)
                    << "a setting reached the log: " << entry.unredactedMessage;
            }
        }
    }

    // Calls since the last look.
    std::vector<FreshchatCall> takeCalls() {
        // Copied before the reset, which would otherwise lose the calls.
        std::vector<FreshchatCall> calls = SDKTesting::recordedCalls();
        SDKTesting::resetRecord();
        return calls;
    }

    Foundation::Testing::RecordingLogSink logs;
    Settings settings;
    // Uses settings, so it has to be declared after it.
    HostBundle bundle{infoWith(settings)};
    SDKTesting::ScopedFreshchatRecord record;
    Dispatch::Testing::ManualClock clock;
    // Objects of the test's own, not the SDK's shared ones, so that a call sent to the wrong
    // object shows up by its address.
    std::shared_ptr<Freshchat> freshchat = std::make_shared<Freshchat>();
    std::shared_ptr<FreshchatUser> user = std::make_shared<FreshchatUser>();
    std::shared_ptr<CustomerServiceController> controller =
        std::make_shared<CustomerServiceController>(freshchat, user);
};

TEST_F(CustomerServiceControllerTest, IsEnabledFromTheStartAndTouchesTheSDKOnlyWhenAsked) {
    EXPECT_TRUE(controller->isFreshchatEnabled()) << "before initialize()";
    // Released before the record is read, so that the destructor is covered as well.
    controller.reset();
    EXPECT_EQ(SDKTesting::recordedCalls(), std::vector<FreshchatCall>{}) << "building and releasing call nothing";
    EXPECT_EQ(logs.records("com.mealmoot.ios", "support-chat").size(), 0u);
}

TEST_F(CustomerServiceControllerTest, InitializeConfiguresAndStartsTheSDKAgainOnEveryCall) {
    // The second round shows that a repeated call does the whole work again and is not skipped.
    for (int round = 0; round < 2; ++round) {
        controller->initialize();
        const std::vector<FreshchatCall> calls = takeCalls();
        ASSERT_EQ(calls.size(), 4u) << printed(calls);
        // The configuration is created inside initialize(), so its address is known only from the
        // record. The expected list then requires all the calls to use that same object.
        const void* config = calls[0].receiver;
        const std::vector<FreshchatCall> expected{
            {"FreshchatConfig", config, "initWithAppID:andAppKey:", {settings.appID, settings.appKey}},
            {"FreshchatConfig", config, "setDomain:", {settings.domain}},
            {"FreshchatConfig", config, "setErrorLogsEnabled:", {true}},
            {"Freshchat", freshchat.get(), "initWithConfig:", {FreshchatCallArgument::object("FreshchatConfig", config)}},
        };
        EXPECT_EQ(calls, expected) << "round " << round << printed(calls);
        EXPECT_EQ(freshchat->configuration().get(), config) << "a fresh configuration each time";
    }
}

TEST_F(CustomerServiceControllerTest, PresentChatSendsTheUserThenTheEntryPointAndPlatformThenShowsTheScreen) {
    const auto host = UIKit::make<UIKit::UIViewController>();
    // Held to the end of the test, because a controller needs to be in a window to present another
    // one.
    const auto window = UIKit::Testing::showInWindow(host);
    // Drops whatever the setup recorded, so the first takeCalls() returns only what presentChat()
    // caused.
    SDKTesting::resetRecord();

    // An ordinary user, one with empty texts and one with characters outside ASCII. The empty one
    // must still be sent in full, because what counts is whether properties were given and not
    // what they hold. With four entry points this makes 12 openings.
    const std::vector<UserProperties> users{{"8921", "Ana Souza"}, {"", ""}, {"u-1", "Zoë 🍳 de la Cruz-Núñez"}};
    for (const UserProperties& properties : users) {
        for (const EntryPoint entryPoint : EntryPoint::allCases()) {
            controller->presentChat(host, properties, entryPoint);
            const std::vector<FreshchatCall> expected{
                {"FreshchatUser", user.get(), "setFirstName:", {properties.name}},
                {"Freshchat", freshchat.get(), "setUser:", {FreshchatCallArgument::object("FreshchatUser", user.get())}},
                property(*freshchat, "User Id", properties.id),
                property(*freshchat, "EntryPoint", entryPoint.rawValue()),
                property(*freshchat, "platform", "iOS"),
                {"Freshchat", freshchat.get(), "showConversations:", {FreshchatCallArgument::object("UIViewController", host.get())}},
            };
            const std::vector<FreshchatCall> calls = takeCalls();
            EXPECT_EQ(calls, expected) << '"' << properties.name << "\" at " << entryPoint.rawValue() << printed(calls);
            EXPECT_EQ(user->firstName(), properties.name) << "the whole name is the first name";
            // The cast gives null both when nothing is presented and when it is some other screen.
            EXPECT_NE(std::dynamic_pointer_cast<FreshchatSDK::ConversationsViewController>(host->presentedViewController()),
                      nullptr);
            // Takes the chat down and lets the queued work finish, so that the next opening starts
            // from a host that presents nothing.
            host->dismiss(false);
            Dispatch::MainQueue::drain();
        }
    }
}

TEST_F(CustomerServiceControllerTest, PresentChatWithoutUserPropertiesSendsOnlyEntryPointAndPlatform) {
    const auto host = UIKit::make<UIKit::UIViewController>();
    const auto window = UIKit::Testing::showInWindow(host);
    SDKTesting::resetRecord();

    // The list has no setFirstName:, setUser: or User Id call, so three calls remain of the six
    // made with a user.
    for (const EntryPoint entryPoint : EntryPoint::allCases()) {
        controller->presentChat(host, std::nullopt, entryPoint);
        const std::vector<FreshchatCall> expected{
            property(*freshchat, "EntryPoint", entryPoint.rawValue()),
            property(*freshchat, "platform", "iOS"),
            {"Freshchat", freshchat.get(), "showConversations:", {FreshchatCallArgument::object("UIViewController", host.get())}},
        };
        const std::vector<FreshchatCall> calls = takeCalls();
        EXPECT_EQ(calls, expected) << entryPoint.rawValue() << printed(calls);
        host->dismiss(false);
        Dispatch::MainQueue::drain();
    }
    // Confirms on the objects themselves that no user was set, not even an empty one.
    EXPECT_EQ(user->firstName(), std::nullopt);
    EXPECT_EQ(freshchat->user(), nullptr);
}

TEST_F(CustomerServiceControllerTest, ResetUserAsksTheSDKWithNoCompletion) {
    controller->resetUser();
    // The completion must be passed as nil, not left out of the recorded arguments.
    EXPECT_EQ(takeCalls(), (std::vector<FreshchatCall>{
                               {"Freshchat", freshchat.get(), "resetUserWithCompletion:", {FreshchatCallArgument::nil()}}}));
}

TEST_F(CustomerServiceControllerTest, PushTokenReachesTheSDKAsTheSameBytes) {
    // 6u << 20 is 6,291,456 bytes.
    std::vector<std::uint8_t> large(6u << 20);
    // The bytes run 7, 138, 13 and so on, the last being 269 - 256. As 131 is odd, all 256 values
    // appear before the pattern repeats, so a cut or slightly shifted copy would differ.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 131 + 7);
    // The first token has zero bytes at its start and inside, and bytes above 0x7f, which handling
    // as text could cut short or change.
    const std::vector<std::pair<const char*, Foundation::Data>> tokens{
        {"device token", Foundation::Data(std::vector<std::uint8_t>{0x00, 0xab, 0xcd, 0xef, 0xff, 0x00, 0x7f, 0x80})},
        {"zero bytes", Foundation::Data()},
        {"several megabytes", Foundation::Data(std::move(large))},
    };
    for (const auto& [name, token] : tokens) {
        controller->setPushRegistrationToken(token);
        const std::vector<FreshchatCall> calls = takeCalls();
        ASSERT_EQ(calls.size(), 1u) << name;
        EXPECT_EQ(calls[0].selector, "setPushRegistrationToken:") << name;
        ASSERT_EQ(calls[0].arguments.size(), 1u) << name;
        // Null when the argument was recorded as another type, which is how a token turned into
        // text would be caught.
        const Foundation::Data* sent = calls[0].arguments[0].as<Foundation::Data>();
        ASSERT_NE(sent, nullptr) << name << ": passed as data, not text";
        EXPECT_TRUE(*sent == token) << name;
        EXPECT_TRUE(freshchat->pushRegistrationToken() == token) << name;
    }
}

TEST_F(CustomerServiceControllerTest, APushTheSDKDoesNotClaimIsRefusedWithoutReadingTheApplicationState) {
    using Foundation::AnyDictionary;
    using Foundation::AnyValue;
    // An empty payload, an ordinary push, one whose keys are not texts, and one whose source is a
    // number. They must reach the SDK's question unchanged and come back refused.
    const std::vector<AnyDictionary> payloads{
        {},
        {{"aps", AnyValue(AnyDictionary{{"alert", "New comment"}})}, {"group", "comments"}},
        {{int64_t{1}, "source"}, {3.5, AnyValue(AnyValue::Array{})}, {true, nullptr}},
        {{"source", int64_t{42}}, {"user_id", AnyValue(Foundation::Data::fromString("x"))}},
    };
    for (const AnyDictionary& payload : payloads) {
        // Counted anew for each payload, because the counter runs on and only the difference
        // matters.
        const std::uint64_t reads = UIKit::Testing::applicationStateReadCount();
        EXPECT_FALSE(controller->attemptToHandleRemoteNotification(payload)) << AnyValue(payload).description();
        EXPECT_EQ(UIKit::Testing::applicationStateReadCount(), reads);
        EXPECT_EQ(takeCalls(), (std::vector<FreshchatCall>{{"Freshchat", freshchat.get(), "isFreshchatNotification:", {payload}}}));
    }

    // The SDK's answer alone decides: its own payload is refused when it says no.
    SDKTesting::setNotificationAnswer(false);
    EXPECT_FALSE(controller->attemptToHandleRemoteNotification(SDKTesting::chatPayload()));
    // The single call is the question itself; a hand-over would have made it two.
    EXPECT_EQ(takeCalls().size(), 1u);
}

TEST_F(CustomerServiceControllerTest, AClaimedPushIsHandedOverWithTheApplicationStateOfThatMoment) {
    using Foundation::AnyDictionary;
    using Foundation::AnyValue;
    const AnyDictionary payload = SDKTesting::chatPayload(
        {{"body", "Hi"}, {int64_t{9}, AnyValue(AnyValue::Array{1.5, "two"})}, {"extra", AnyValue(AnyDictionary{{false, 0}})}});
    // The active state comes first and last, so a controller that kept an earlier state instead of
    // reading it again would fail in a later round.
    for (const auto state : {UIKit::UIApplicationState::active, UIKit::UIApplicationState::inactive,
                             UIKit::UIApplicationState::background, UIKit::UIApplicationState::active}) {
        UIKit::Testing::setApplicationState(state);
        const std::uint64_t reads = UIKit::Testing::applicationStateReadCount();
        EXPECT_TRUE(controller->attemptToHandleRemoteNotification(payload));
        // Exactly one read for each claimed push.
        EXPECT_EQ(UIKit::Testing::applicationStateReadCount(), reads + 1);
        const std::vector<FreshchatCall> expected{
            {"Freshchat", freshchat.get(), "isFreshchatNotification:", {payload}},
            {"Freshchat", freshchat.get(), "handleRemoteNotification:andAppstate:", {payload, state}},
        };
        const std::vector<FreshchatCall> calls = takeCalls();
        EXPECT_EQ(calls, expected) << printed(calls);
    }

    // A payload without the marker that the SDK claims anyway is handed over as it is.
    SDKTesting::setNotificationAnswer(true);
    const AnyDictionary odd{{int64_t{1}, nullptr}, {"source", AnyValue(AnyValue::Array{"freshchat"})}};
    EXPECT_TRUE(controller->attemptToHandleRemoteNotification(odd));
    const std::vector<FreshchatCall> calls = takeCalls();
    ASSERT_EQ(calls.size(), 2u);
    // The state is still active because the last round of the loop above set it.
    EXPECT_EQ(calls[1].arguments, (std::vector<FreshchatCallArgument>{odd, UIKit::UIApplicationState::active}));
}

TEST_F(CustomerServiceControllerTest, MissingSettingsAreLoggedByNameOnceAndTheChatGoesOn) {
    struct Case {
        const char* name;
        Foundation::PropertyListValue::Dictionary info;
        // Listed in the order in which the settings are read, id, key, domain, because the faults
        // are compared by position.
        std::vector<std::string> missing;
    };
    Foundation::PropertyListValue::Dictionary withoutDomain = infoWith(settings);
    withoutDomain.erase("FreshchatDomain");
    Foundation::PropertyListValue::Dictionary keyNotText = infoWith(settings);
    // Present but a number, which counts as missing just as an absent entry does.
    keyNotText["FreshchatAppKey"] = Foundation::PropertyListValue(std::int64_t{12});
    Foundation::PropertyListValue::Dictionary idEmpty = infoWith(settings);
    idEmpty["FreshchatAppID"] = "";
    const std::vector<Case> cases{
        {"all present", infoWith(settings), {}},
        {"domain absent", withoutDomain, {"FreshchatDomain"}},
        {"key not text", keyNotText, {"FreshchatAppKey"}},
        {"id empty", idEmpty, {"FreshchatAppID"}},
        {"no settings", {{"CFBundleIdentifier", "com.example.host"}}, {"FreshchatAppID", "FreshchatAppKey", "FreshchatDomain"}},
    };
    for (const Case& entry : cases) {
        logs.clear();
        // Takes the place of the fixture's bundle for this round. It must exist before the
        // controller is built, since the settings are read only then.
        const HostBundle host(entry.info);
        auto built = std::make_shared<CustomerServiceController>(freshchat, user);
        const auto faults = logs.records("com.mealmoot.ios", "support-chat");
        // Stops here on a wrong count, so that the loop below can't index past the end of the
        // missing names.
        ASSERT_EQ(faults.size(), entry.missing.size()) << entry.name;
        for (std::size_t i = 0; i < faults.size(); ++i) {
            EXPECT_EQ(faults[i].type, Foundation::OSLogType::fault) << entry.name;
            EXPECT_EQ(faults[i].message,
                      "The support chat setting " + entry.missing[i] + " is missing from Info.plist")
                << entry.name;
        }

        // Nothing more is logged as it is used, and the SDK still starts.
        logs.clear();
        built->initialize();
        // Needs neither a screen nor a user, as only the calls are looked at.
        built->presentChat(nullptr, std::nullopt, EntryPoint::settings);
        EXPECT_EQ(logs.records("com.mealmoot.ios", "support-chat").size(), 0u) << entry.name;
        const std::vector<FreshchatCall> calls = takeCalls();
        // Four calls from initialize() and three from presentChat() without a user: the entry
        // point, the platform and the screen.
        ASSERT_EQ(calls.size(), 7u) << entry.name << printed(calls);
        const bool idMissing = std::ranges::count(entry.missing, "FreshchatAppID") > 0;
        const bool keyMissing = std::ranges::count(entry.missing, "FreshchatAppKey") > 0;
        const bool domainMissing = std::ranges::count(entry.missing, "FreshchatDomain") > 0;
        // A missing setting must arrive as an empty text while the others keep their values, so
        // one bad entry does not spoil the rest.
        EXPECT_EQ(calls[0].arguments, (std::vector<FreshchatCallArgument>{idMissing ? "" : settings.appID,
                                                                           keyMissing ? "" : settings.appKey}))
            << entry.name;
        EXPECT_EQ(calls[1].arguments, std::vector<FreshchatCallArgument>{domainMissing ? "" : settings.domain})
            << entry.name;
        EXPECT_EQ(calls[3].selector, "initWithConfig:") << entry.name;
    }
}

// Run in a fresh process, so that this is the first use of shared(): 0 when it was built once,
// over Freshchat's shared object and then FreshchatUser's, and works over them.
int firstUseOfShared() {
    Foundation::Testing::RecordingLogSink logs;
    SDKTesting::resetRecord();
    const auto& shared = CustomerServiceController::shared();
    // Compares the addresses of the returned references, which are equal only if both calls give
    // the same static pointer.
    const bool once = &CustomerServiceController::shared() == &shared;
    // Both calls are made on the class and not on an object, hence the null receivers.
    const bool inOrder = SDKTesting::recordedCalls() == std::vector<FreshchatCall>{
                                                            {"Freshchat", nullptr, "sharedInstance", {}},
                                                            {"FreshchatUser", nullptr, "sharedInstance", {}}};
    SDKTesting::resetRecord();
    shared->initialize();
    shared->presentChat(nullptr, UserProperties{"1", "A"}, EntryPoint::premiumReferral);
    const std::vector<FreshchatCall> calls = SDKTesting::recordedCalls();
    // Four calls from initialize() and six from presentChat() with a user make ten. Index 3 is
    // initWithConfig: on Freshchat and index 4 is setFirstName: on the user. The size is tested
    // first, so the indexing stays in range, and calls is a copy that the sharedInstance() calls
    // here can't change.
    const bool sharedObjects = calls.size() == 10 && calls[3].receiver == Freshchat::sharedInstance().get() &&
                               calls[4].receiver == FreshchatUser::sharedInstance().get();
    return once && inOrder && sharedObjects ? 0 : 1;
}

TEST(CustomerServiceControllerSharedTest, IsBuiltOnceOverTheSDKsSharedObjectsFreshchatFirst) {
    // The function runs in a child process and its result becomes the exit code. _Exit ends that
    // process at once, without running static destructors.
    EXPECT_EXIT(std::_Exit(firstUseOfShared()), testing::ExitedWithCode(0), "");
}

// One object is null at a time, so each half of the constructor's check is tested by itself. The
// process that stops is a child, and the test run goes on.
TEST(CustomerServiceControllerDeathTest, StopsWithoutItsSDKObjects) {
    EXPECT_DEATH(CustomerServiceController(nullptr, std::make_shared<FreshchatUser>()),
                 "CustomerServiceController needs a Freshchat and a FreshchatUser object");
    EXPECT_DEATH(CustomerServiceController(std::make_shared<Freshchat>(), nullptr),
                 "CustomerServiceController needs a Freshchat and a FreshchatUser object");
}

} // namespace
