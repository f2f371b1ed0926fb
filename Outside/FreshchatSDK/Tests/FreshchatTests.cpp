/*
 * Checks the chat SDK from two sides: the calls it records and the state or screen it leaves
 * behind. The fixture gives each test an empty record, a manual clock and its own Freshchat and
 * user objects. Tests compare the recorded calls with expected ones, by value or by their text.
 * Work put on the main queue runs only when a test or TearDown drains it, which lets the tests
 * look at the moment before and the moment after.
 */
#include "Outside/FreshchatSDK/ConversationsViewController.hpp"
#include "Outside/FreshchatSDK/Freshchat.hpp"
#include "Outside/FreshchatSDK/FreshchatConfig.hpp"
#include "Outside/FreshchatSDK/FreshchatUser.hpp"
#include "Outside/FreshchatSDK/Testing/ScopedFreshchatRecord.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using FreshchatSDK::Freshchat;
using FreshchatSDK::FreshchatCall;
using FreshchatSDK::FreshchatCallArgument;
using FreshchatSDK::FreshchatConfig;
using FreshchatSDK::FreshchatUser;
namespace SDKTesting = FreshchatSDK::Testing;

// Gives failure messages and simple comparisons readable lines in place of raw call structures.
std::vector<std::string> descriptions(const std::vector<FreshchatCall>& calls) {
    std::vector<std::string> lines;
    for (const FreshchatCall& call : calls) lines.push_back(call.description());
    return lines;
}

class FreshchatTest : public testing::Test {
protected:
    void TearDown() override {
        // The clock moves first, so that work it makes due can still be run by the drain. Both
        // happen while the fixture's objects are alive, since members are destroyed after
        // TearDown.
        clock.advance(5);
        Dispatch::MainQueue::drain();
    }

    // Declared first, so it empties the record before the other members are made and resets it
    // after they are gone. The record belongs to the process, and without this one test's calls
    // would show up in the next.
    SDKTesting::ScopedFreshchatRecord record;
    Dispatch::Testing::ManualClock clock;
    // Made directly rather than through sharedInstance, which would add a call to the record and
    // carry chat state from one test to another.
    std::shared_ptr<Freshchat> freshchat = std::make_shared<Freshchat>();
    std::shared_ptr<FreshchatUser> user = std::make_shared<FreshchatUser>();
};

TEST_F(FreshchatTest, RecordsEveryCallInOrderWithItsReceiverAndKeepsTheChatState) {
    const auto config = std::make_shared<FreshchatConfig>("id", "key");
    config->setDomain("chat.example");
    config->setErrorLogsEnabled(true);
    freshchat->initWithConfig(config);
    user->setFirstName("Ana");
    freshchat->setUser(user);
    freshchat->setUserPropertyforKey("EntryPoint", "settings");
    freshchat->setUserPropertyforKey("platform", "iOS");
    freshchat->setUserPropertyforKey("EntryPoint", "premiumReferral");
    // The zero byte comes first, so a token handled as a C string would come out empty and fail
    // the comparison.
    const Foundation::Data token(std::vector<std::uint8_t>{0x00, 0xff, 0x10});
    freshchat->setPushRegistrationToken(token);

    // Ten calls, matched in order. Equality covers the receiver's address, so a call made on
    // another object of the same type would not match. The literals become text arguments, and
    // true stays a bool.
    const std::vector<FreshchatCall> expected{
        {"FreshchatConfig", config.get(), "initWithAppID:andAppKey:", {"id", "key"}},
        {"FreshchatConfig", config.get(), "setDomain:", {"chat.example"}},
        {"FreshchatConfig", config.get(), "setErrorLogsEnabled:", {true}},
        {"Freshchat", freshchat.get(), "initWithConfig:", {FreshchatCallArgument::object("FreshchatConfig", config.get())}},
        {"FreshchatUser", user.get(), "setFirstName:", {"Ana"}},
        {"Freshchat", freshchat.get(), "setUser:", {FreshchatCallArgument::object("FreshchatUser", user.get())}},
        {"Freshchat", freshchat.get(), "setUserPropertyforKey:withValue:", {"EntryPoint", "settings"}},
        {"Freshchat", freshchat.get(), "setUserPropertyforKey:withValue:", {"platform", "iOS"}},
        {"Freshchat", freshchat.get(), "setUserPropertyforKey:withValue:", {"EntryPoint", "premiumReferral"}},
        {"Freshchat", freshchat.get(), "setPushRegistrationToken:", {token}},
    };
    EXPECT_EQ(SDKTesting::recordedCalls(), expected) << testing::PrintToString(descriptions(SDKTesting::recordedCalls()));

    EXPECT_EQ(freshchat->configuration(), config);
    EXPECT_EQ(config->domain(), "chat.example");
    EXPECT_TRUE(config->errorLogsEnabled());
    EXPECT_EQ(freshchat->user(), user);
    EXPECT_EQ(user->firstName(), "Ana");
    // Three calls leave two entries: "EntryPoint" is set to "settings", "platform" is added after
    // it, and the third call overwrites the first entry's value in place.
    const std::vector<Freshchat::UserProperty> properties{{"EntryPoint", "premiumReferral"}, {"platform", "iOS"}};
    EXPECT_EQ(freshchat->userProperties(), properties) << "a key set again keeps its place";
    EXPECT_EQ(freshchat->pushRegistrationToken(), token);

    // A reset forgets the user and its properties, not the configuration or the token.
    freshchat->resetUserWithCompletion();
    // With the completion left out, the recorded argument is nil and not a Block.
    EXPECT_EQ(SDKTesting::recordedCalls().back(),
              (FreshchatCall{"Freshchat", freshchat.get(), "resetUserWithCompletion:", {FreshchatCallArgument::nil()}}));
    EXPECT_EQ(freshchat->user(), nullptr);
    EXPECT_TRUE(freshchat->userProperties().empty());
    EXPECT_EQ(freshchat->configuration(), config);
    EXPECT_EQ(freshchat->pushRegistrationToken(), token);
}

TEST_F(FreshchatTest, SharedInstancesAreOneObjectEachAndEveryLookupIsRecorded) {
    // A copy of the pointer is held so that the next lookup can be compared with it.
    const std::shared_ptr<Freshchat> first = Freshchat::sharedInstance();
    EXPECT_EQ(Freshchat::sharedInstance(), first);
    EXPECT_EQ(FreshchatUser::sharedInstance(), FreshchatUser::sharedInstance());
    // Two lookups of each type make four lines. The text leaves out the receiver, so this checks
    // names and order but not that the receiver is null.
    EXPECT_EQ(descriptions(SDKTesting::recordedCalls()),
              (std::vector<std::string>{"Freshchat sharedInstance()", "Freshchat sharedInstance()",
                                        "FreshchatUser sharedInstance()", "FreshchatUser sharedInstance()"}));
}

TEST_F(FreshchatTest, ResetCompletionRunsLaterOnTheMainQueue) {
    int runs = 0;
    freshchat->resetUserWithCompletion([&runs] { ++runs; });
    // Still zero here: the completion has been queued but not called. The drain below runs it
    // once.
    EXPECT_EQ(runs, 0);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(SDKTesting::recordedCalls().back().arguments.at(0).is<FreshchatCallArgument::Block>());
}

TEST_F(FreshchatTest, RecognisesOnlyItsOwnPayloadsUnlessATestChoosesTheAnswer) {
    using Foundation::AnyDictionary;
    using Foundation::AnyValue;
    struct Case {
        const char* name;
        AnyDictionary payload;
        bool claimed;
    };
    // Each payload differs from a real marker in one respect, such as letter case, trailing space,
    // value kind or depth. The data case holds the same characters as the marker, but data is not
    // text. The nested case carries a full marker under "aps", and the lookup reads only the top
    // level.
    const std::vector<Case> cases{
        {"marker", SDKTesting::chatPayload(), true},
        {"marker among values of every kind",
         SDKTesting::chatPayload({{"aps", AnyValue(AnyDictionary{{"badge", 1}})},
                                  {int64_t{7}, "number key"},
                                  {true, AnyValue(Foundation::Data::fromString("x"))},
                                  {"list", AnyValue(AnyValue::Array{1, "a", nullptr})}}),
         true},
        {"empty", {}, false},
        {"app push", {{"group", "comments"}, {"image_url", "https://img.example/a"}}, false},
        {"marker in another letter case", {{"source", "Freshchat"}}, false},
        {"marker with more text", {{"source", "freshchat "}}, false},
        {"marker value not text", {{"source", int64_t{1}}}, false},
        {"marker value as data", {{"source", AnyValue(Foundation::Data::fromString("freshchat"))}}, false},
        {"marker only nested", {{"aps", AnyValue(SDKTesting::chatPayload())}}, false},
        {"keys that are not text", {{int64_t{1}, "freshchat"}, {2.5, "source"}, {false, nullptr}}, false},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(freshchat->isFreshchatNotification(entry.payload), entry.claimed) << entry.name;
    }
    // One call for each case and nothing else: building payloads with chatPayload is not recorded.
    EXPECT_EQ(SDKTesting::recordedCalls().size(), cases.size());
    EXPECT_EQ(SDKTesting::recordedCalls().back().arguments, std::vector<FreshchatCallArgument>{cases.back().payload})
        << "the payload is recorded as given";

    // Each chosen answer is the opposite of what the payload would give: true for an empty
    // payload, then false for a marked one. Clearing the choice brings the marker check back.
    SDKTesting::setNotificationAnswer(true);
    EXPECT_TRUE(freshchat->isFreshchatNotification({}));
    SDKTesting::setNotificationAnswer(false);
    EXPECT_FALSE(freshchat->isFreshchatNotification(SDKTesting::chatPayload()));
    SDKTesting::setNotificationAnswer(std::nullopt);
    EXPECT_TRUE(freshchat->isFreshchatNotification(SDKTesting::chatPayload()));
}

TEST_F(FreshchatTest, ShowsItsConversationsOverTheGivenScreen) {
    const auto host = UIKit::make<UIKit::UIViewController>();
    // The host has to be in a window to be able to present; the stray controller below, which is
    // in none, shows the other case.
    const auto window = UIKit::Testing::showInWindow(host);
    freshchat->showConversations(host);
    // Checked before the clock moves, so the screen must count as presented as soon as the call
    // returns, not when its animation ends.
    EXPECT_NE(std::dynamic_pointer_cast<FreshchatSDK::ConversationsViewController>(host->presentedViewController()),
              nullptr);
    // Lets the animated transition finish before the next calls are made.
    clock.advance(UIKit::UIViewController::presentationTransitionDuration);
    Dispatch::MainQueue::drain();

    // No screen, or one that cannot present: recorded, nothing shown.
    freshchat->showConversations(nullptr);
    const auto stray = UIKit::make<UIKit::UIViewController>();
    freshchat->showConversations(stray);
    EXPECT_EQ(stray->presentedViewController(), nullptr);
    // Three calls were made, for the host, for no controller and for the stray one, and the two
    // that showed nothing are counted too.
    EXPECT_EQ(SDKTesting::recordedCalls().size(), 3u);
    // Index 1 is the call without a controller. Its argument is an object of the declared type
    // with a null address, which is not equal to nil().
    EXPECT_EQ(SDKTesting::recordedCalls()[1].arguments,
              std::vector<FreshchatCallArgument>{FreshchatCallArgument::object("UIViewController", nullptr)});
}

} // namespace
