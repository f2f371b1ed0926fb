/*
 * Checks that an app action called on a controller that only forwards it climbs the responder
 * chain to a host that handles it, and that the option set sent along with links behaves as a set
 * of bits. The forwarding tests build a small tree of controllers in a window, call actions on the
 * lowest one and read what the host at the top recorded. When no host is found, the failure shows
 * up in the fixture's crash recorder and, in debug builds, in its assertion recorder, so both are
 * in place before a test body runs. The option tests need no window and compare raw integers.
 */
#include "TesselAppBase/Main/AppContext/AppResponderForwarding.hpp"

#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/Main/Errors/UnexpectedErrorRecorder.hpp"
#include "TesselAppBase/Tests/Support/RecordingCrashlytics.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using TesselAppBase::AppResponder;
using TesselAppBase::AppResponderForwarding;
using TesselAppBase::AppResponderURLOptions;
using TesselAppBase::AuthMethodSelectionLoggingContext;
using TesselAppBase::RecipeLoggingContext;

// The parse result is dereferenced without a check, so pass only text that is known to make a URL.
Foundation::URL url(const char* text) { return *Foundation::URL::fromString(text); }

// The host's responder: the root controller of the window, recording what reaches it.
class HostController final : public UIKit::UIViewController, public AppResponder {
public:
    using AppResponder::startFlow;

    // One link as it arrived. The options are kept as raw bits so that a test can compare them
    // with a plain number, and the completion is stored uncalled so that the test decides when it
    // runs.
    struct StartFlow {
        Foundation::URL url;
        int64_t options;
        StartFlowCompletion completion;
    };

    void showLogin(std::optional<Foundation::URL> pending,
                   std::optional<AuthMethodSelectionLoggingContext> context) override {
        // Every action adds its name to the same list, so a test can check the order between
        // different actions and would see a doubled delivery as a repeated name.
        calls.push_back("showLogin");
        loginURL = std::move(pending);
        loginContext = std::move(context);
    }
    void showRegionSelection() override { calls.push_back("showRegionSelection"); }
    void respondToLogOut() override { calls.push_back("respondToLogOut"); }
    void createNewRecipe(const Entityset::RecipeEditSeed& seed, const RecipeLoggingContext& context) override {
        calls.push_back("createNewRecipe");
        // The arguments are references owned by the caller, so they are copied to be compared
        // after the call has returned.
        recipeSeed = seed;
        recipeContext = context;
    }
    void showLatestFeedContent() override { calls.push_back("showLatestFeedContent"); }
    void showScrollToTopNetworkFeed() override { calls.push_back("showScrollToTopNetworkFeed"); }
    void showInspirationInHome() override { calls.push_back("showInspirationInHome"); }
    void showSavedRecipes() override { calls.push_back("showSavedRecipes"); }
    void startFlow(const Foundation::URL& link, AppResponderURLOptions options, StartFlowCompletion completion) override {
        calls.push_back("startFlow");
        // Links are appended, unlike the login and recipe fields, which keep just the latest call;
        // two links in a row can therefore be compared by index.
        flows.push_back({link, options.rawValue, std::move(completion)});
    }

    std::vector<std::string> calls;
    // Empty before showLogin arrives and also when it arrives without a link; `calls` tells the
    // two cases apart.
    std::optional<Foundation::URL> loginURL;
    std::optional<AuthMethodSelectionLoggingContext> loginContext;
    std::optional<Entityset::RecipeEditSeed> recipeSeed;
    std::optional<RecipeLoggingContext> recipeContext;
    std::vector<StartFlow> flows;
};

// Handles nothing itself, so an action called on it runs the inherited forwarding.
class ForwardingController final : public UIKit::UIViewController, public AppResponderForwarding {};

// Puts the child's view in the parent's view, as a container does.
void embed(const std::shared_ptr<UIKit::UIViewController>& parent, const std::shared_ptr<UIKit::UIViewController>& child) {
    // The order is the one UIKit expects of a container: adopt the child, insert its view, then
    // report the move as done. With the view inside the parent's view, the child's responder chain
    // leads through the parent.
    parent->addChild(child);
    parent->view()->addSubview(child->view());
    child->didMove(parent);
}

class AppResponderForwardingTest : public testing::Test {
protected:
    // Runs before the test body, so a failed lookup lands in this test's `crashlytics` and not in
    // a recorder left by an earlier test.
    void SetUp() override { TesselAppBase::UnexpectedErrorRecorder::initialize(crashlytics); }
    // Runs what is still queued while the fixture's members exist, so that none of it spills into
    // the next test.
    void TearDown() override { Dispatch::MainQueue::drain(); }

    // The failures recorded, each checked to be the lookup's.
    size_t recordedFailures() const {
        // The count covers the whole test so far: after a second failure the answer is 2, not 1.
        const auto reports = crashlytics->reports();
        for (const auto& report : reports) {
            EXPECT_EQ(report.message, "An instance of AppResponder could not be found in the UIResponder chain.");
            EXPECT_NE(report.domain.find("AppResponderForwarding.cpp line "), std::string::npos) << report.domain;
            EXPECT_TRUE(report.domain.ends_with(" appResponder")) << report.domain;
        }
#ifndef NDEBUG
        // Without NDEBUG each failed lookup also asserts, so the two counts must agree. With
        // NDEBUG there is no assertion to count and the check is left out.
        EXPECT_EQ(assertions.messages().size(), reports.size());
#endif
        return reports.size();
    }

    std::shared_ptr<TesselAppBaseTests::RecordingCrashlytics> crashlytics =
        std::make_shared<TesselAppBaseTests::RecordingCrashlytics>();
    // Collects assertion messages during the test, which lets a debug build go on past a failed
    // lookup and count it.
    Base::Testing::AssertionRecorder assertions;
};

TEST_F(AppResponderForwardingTest, ScreenBelowForwardingCoordinatorReachesHostOnceWithArgumentsUnchanged) {
    auto host = UIKit::make<HostController>();
    auto coordinator = UIKit::make<ForwardingController>();
    // There are two forwarders in a row below the host, so an action could be delivered once for
    // each of them if forwarding went wrong. The host has to see it one time.
    auto screen = UIKit::make<ForwardingController>();
    embed(host, coordinator);
    embed(coordinator, screen);
    auto window = UIKit::Testing::showInWindow(host);

    const AuthMethodSelectionLoggingContext loginContext{"login_screen", "banner"};
    screen->showLogin(url("https://example.com/pending"), loginContext);
    Entityset::RecipeEditSeed seed;
    seed.title = "Soup";
    // Some of the optional fields are set and two are left as nullopt, so a forwarder that dropped
    // or filled in a field would break the equality check below.
    const RecipeLoggingContext recipeContext("feed", std::nullopt, std::nullopt, int64_t{3}, std::string("soup"));
    screen->createNewRecipe(seed, recipeContext);
    screen->showRegionSelection();
    screen->respondToLogOut();
    screen->showLatestFeedContent();
    screen->showScrollToTopNetworkFeed();
    screen->showInspirationInHome();
    screen->showSavedRecipes();
    bool completed = false;
    // This option has the raw value 4, which differs from the default 7, so a forwarder that fell
    // back to the default would be caught when the recorded options are compared.
    screen->startFlow(url("https://example.com/r/1"), AppResponderURLOptions::useOpenURL(),
                      [&completed](bool) { completed = true; });

    EXPECT_EQ(host->calls, (std::vector<std::string>{"showLogin", "createNewRecipe", "showRegionSelection",
                                                     "respondToLogOut", "showLatestFeedContent",
                                                     "showScrollToTopNetworkFeed", "showInspirationInHome",
                                                     "showSavedRecipes", "startFlow"}));
    EXPECT_EQ(host->loginURL, url("https://example.com/pending"));
    EXPECT_EQ(host->loginContext, loginContext);
    EXPECT_EQ(host->recipeSeed, seed);
    EXPECT_EQ(host->recipeContext, recipeContext);
    // Has to stop the test on failure, because the checks below index the first element.
    ASSERT_EQ(host->flows.size(), 1u);
    EXPECT_EQ(host->flows[0].url, url("https://example.com/r/1"));
    EXPECT_EQ(host->flows[0].options, 4);
    // The completion handed on is the caller's own, not called by any forwarder.
    EXPECT_FALSE(completed);
    ASSERT_TRUE(host->flows[0].completion);
    // The stored callable sets the local flag captured by reference, which shows that the host
    // holds the caller's completion and not a replacement.
    host->flows[0].completion(true);
    EXPECT_TRUE(completed);
    EXPECT_EQ(recordedFailures(), 0u);
}

TEST_F(AppResponderForwardingTest, ConveniencesSendDefaultOptionsAndNoCompletion) {
    auto host = UIKit::make<HostController>();
    auto screen = UIKit::make<ForwardingController>();
    embed(host, screen);
    auto window = UIKit::Testing::showInWindow(host);

    // A call with nothing but a link must be filled in with the default options, 1 | 2 | 4 = 7,
    // and an empty completion. The next call names its options, so the 8 has to pass through as
    // given.
    screen->startFlow(url("https://example.com/a"));
    screen->startFlow(url("https://example.com/b"), AppResponderURLOptions::openURLUniversalLinksOnly());

    ASSERT_EQ(host->flows.size(), 2u);
    EXPECT_EQ(host->flows[0].options, 7);
    EXPECT_FALSE(host->flows[0].completion);
    EXPECT_EQ(host->flows[1].options, 8);
    EXPECT_FALSE(host->flows[1].completion);
}

// A forwarder offers the app actions too, so a lookup that started at the caller rather than above
// it would find the caller and recurse without end.
TEST_F(AppResponderForwardingTest, ForwarderAloneInItsChainNeverCallsItselfAndRecordsOncePerCall) {
    auto screen = UIKit::make<ForwardingController>();
    auto window = UIKit::Testing::showInWindow(screen);

    bool completed = false;
    screen->startFlow(url("https://example.com"), AppResponderURLOptions::default_(), [&completed](bool) { completed = true; });
    EXPECT_EQ(recordedFailures(), 1u);
    screen->showSavedRecipes();
    EXPECT_EQ(recordedFailures(), 2u);
    // When no host is found the completion is dropped, not called with false, so a caller waiting
    // for it hears nothing.
    EXPECT_FALSE(completed);
}

TEST_F(AppResponderForwardingTest, DetachedControllerWithoutNavigationControllerRecordsTheFailure) {
    // With no window, parent or stack there is nothing above this controller, and no navigation
    // controller to continue the lookup from, so the very first step has to end in a recorded
    // failure.
    auto screen = UIKit::make<ForwardingController>();
    screen->respondToLogOut();
    EXPECT_EQ(recordedFailures(), 1u);
}

// A push takes the covered screen's view out of the window, which cuts its responder chain at the
// first step. The lookup then has to go on from the navigation controller, whose own chain still
// leads to the host.
TEST_F(AppResponderForwardingTest, CoveredScreenOfStackIsServedAboveItsNavigationController) {
    auto host = UIKit::make<HostController>();
    auto covered = UIKit::make<ForwardingController>();
    auto navigation = UIKit::make<UIKit::UINavigationController>(covered);
    embed(host, navigation);
    auto window = UIKit::Testing::showInWindow(host);
    navigation->pushViewController(UIKit::make<UIKit::UIViewController>(), false);
    // Lets the push finish, so that the covered view has left the hierarchy before its next
    // responder is read.
    Dispatch::MainQueue::drain();
    // Guards the setup: if the chain were still whole, the action would reach the host without
    // using the navigation controller and the test would prove nothing.
    ASSERT_EQ(covered->next(), nullptr) << "a covered screen has no next responder";

    covered->showInspirationInHome();

    EXPECT_EQ(host->calls, std::vector<std::string>{"showInspirationInHome"});
    EXPECT_EQ(recordedFailures(), 0u);
}

TEST(AppResponderURLOptionsTest, RawValuesAndMembers) {
    using Options = AppResponderURLOptions;
    EXPECT_EQ(Options::useNativeFlows().rawValue, 1);
    EXPECT_EQ(Options::useSafariViewController().rawValue, 2);
    EXPECT_EQ(Options::useOpenURL().rawValue, 4);
    EXPECT_EQ(Options::openURLUniversalLinksOnly().rawValue, 8);
    // The default is the first three members together, 1 | 2 | 4 = 7, which leaves out the
    // universal links bit, 8.
    EXPECT_EQ(Options::default_().rawValue, 7);
    EXPECT_FALSE(Options::default_().contains(Options::openURLUniversalLinksOnly()));

    // 15 is 1 | 2 | 4 | 8, so it holds the four members and is the default plus one bit.
    const Options all = Options::fromRawValue(15);
    for (Options member : {Options::useNativeFlows(), Options::useSafariViewController(), Options::useOpenURL(),
                           Options::openURLUniversalLinksOnly()}) {
        EXPECT_TRUE(all.contains(member)) << member.rawValue;
    }
    EXPECT_TRUE(Options::default_().isStrictSubset(all));
    // Taking 7 out of 15 leaves 8.
    EXPECT_EQ(all.subtracting(Options::default_()), Options::openURLUniversalLinksOnly());
    EXPECT_TRUE(Options::default_().isDisjoint(Options::openURLUniversalLinksOnly()));
    // A list in braces joins its members: 1 | 4 = 5.
    EXPECT_EQ((Options{Options::useNativeFlows(), Options::useOpenURL()}).rawValue, 5);
}

TEST(AppResponderURLOptionsTest, UnknownBitsAreKeptThroughSetOperations) {
    using Options = AppResponderURLOptions;
    // Bits beyond the four members, and a negative raw value, survive unchanged.
    Options options = Options::fromRawValue(16 | 1);
    EXPECT_EQ(options.rawValue, 17);
    EXPECT_TRUE(options.contains(Options::useNativeFlows()));
    // contains asks for all bits of its argument: 17 has the 1 of the default 7 but lacks the 2
    // and the 4.
    EXPECT_FALSE(options.contains(Options::default_()));
    // remove answers the bits that were present, 17 & 7 = 1, and leaves the unknown bit 16 behind.
    EXPECT_EQ(options.remove(Options::default_()), Options::useNativeFlows());
    EXPECT_EQ(options.rawValue, 16);
    // insert answers true only if the member was new. The first call turns 16 into 20; the second
    // finds the 4 already there and changes nothing.
    EXPECT_TRUE(options.insert(Options::useOpenURL()));
    EXPECT_FALSE(options.insert(Options::useOpenURL()));
    EXPECT_EQ(options.rawValue, 20);

    const Options negative = Options::fromRawValue(-1);
    EXPECT_EQ(negative.rawValue, -1);
    // A raw value of -1 has every bit set, so it includes 15, and its intersection with 7 is 7.
    EXPECT_TRUE(negative.isSuperset(Options::fromRawValue(15)));
    EXPECT_EQ(negative.intersection(Options::default_()), Options::default_());
    EXPECT_TRUE(Options().isEmpty());
}

// Both operations answer the bits shared by the start and the member, with nullopt when there are
// none. They differ in what they leave: remove clears the member's bits and update adds them. For
// start 1 and member 3 both answer 1, while remove leaves 0 and update leaves 3.
TEST(AppResponderURLOptionsTest, RemoveAndUpdateAnswerThePartThatWasThereOrNothing) {
    using Options = AppResponderURLOptions;
    const Options native = Options::useNativeFlows();
    const Options safari = Options::useSafariViewController();
    struct Case {
        Options start;
        Options member;
        std::optional<Options> removed;
        Options afterRemove;
        std::optional<Options> updated;
        Options afterUpdate;
    };
    for (const Case& c : {
             // Start 3, member 1: remove answers 1 and leaves 2, while update answers 1 and leaves
             // 3 as it was.
             Case{{native, safari}, native, native, safari, native, {native, safari}},
             // Only part of the member was there: that part is the answer.
             Case{{native}, {native, safari}, native, Options(), native, {native, safari}},
             Case{{safari}, native, std::nullopt, safari, std::nullopt, {native, safari}},
             Case{Options(), native, std::nullopt, Options(), std::nullopt, native},
         }) {
        Options removing = c.start;
        EXPECT_EQ(removing.remove(c.member), c.removed) << c.start.rawValue << " - " << c.member.rawValue;
        EXPECT_EQ(removing, c.afterRemove);
        // A second copy of the start, so that update does not work on what remove left.
        Options updating = c.start;
        EXPECT_EQ(updating.update(c.member), c.updated) << c.start.rawValue << " + " << c.member.rawValue;
        EXPECT_EQ(updating, c.afterUpdate);
    }
}

} // namespace
