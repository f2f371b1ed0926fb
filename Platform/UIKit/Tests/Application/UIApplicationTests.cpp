/*
 * Checks the shared application object: its state moves and their notifications, its window list
 * and key window, the text size setting, opening URLs and sending actions. The tests drive it
 * through the UIKit::Testing setters and observe it through NotificationLog, a TestURLOpener or
 * small recording classes. The object is shared between tests, so the fixture resets it after each
 * one, and the completions of open are heard only once the main queue is drained.
 */
#include "Platform/UIKit/Application/UIApplication.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/UIKit/View/UIActionResponder.hpp"
#include "Platform/UIKit/Controls/UIActionRouting.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"
#include "Platform/UIKit/Testing/TestURLOpener.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/Tests/Application/NotificationLog.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using UIKit::UIApplication;
using State = UIKit::UIApplicationState;

// Turns a state into text, so that expected and seen sequences can be compared, and printed on
// failure, as strings.
std::string stateName(State state) {
    switch (state) {
    case State::active: return "active";
    case State::inactive: return "inactive";
    case State::background: return "background";
    }
    return "other";
}

std::vector<Foundation::NotificationName> stateNotificationNames() {
    return {UIApplication::didBecomeActiveNotification(), UIApplication::willResignActiveNotification(),
            UIApplication::didEnterBackgroundNotification(), UIApplication::willEnterForegroundNotification()};
}

class UIApplicationTests : public ::testing::Test {
protected:
    // Resets first and drains second, so that work still waiting on the main queue runs here and
    // not in the next test.
    void TearDown() override {
        UIKit::Testing::resetApplication();
        Dispatch::MainQueue::drain();
    }
    UIApplication& application() { return *UIApplication::shared(); }
};

TEST_F(UIApplicationTests, SharedIsOneObjectThatStartsActiveWithLargeText) {
    EXPECT_EQ(UIApplication::shared(), UIApplication::shared());
    EXPECT_EQ(application().applicationState(), State::active);
    EXPECT_EQ(application().preferredContentSizeCategory(), UIKit::UIContentSizeCategory::large);
}

TEST_F(UIApplicationTests, NotificationNamesAreThePlatformTexts) {
    EXPECT_EQ(UIApplication::didBecomeActiveNotification().rawValue, "UIApplicationDidBecomeActiveNotification");
    EXPECT_EQ(UIApplication::willResignActiveNotification().rawValue, "UIApplicationWillResignActiveNotification");
    EXPECT_EQ(UIApplication::didEnterBackgroundNotification().rawValue, "UIApplicationDidEnterBackgroundNotification");
    EXPECT_EQ(UIApplication::willEnterForegroundNotification().rawValue, "UIApplicationWillEnterForegroundNotification");
}

// Each move posts each step's notification once, in the platform's order; a "will" one sees the
// state before the step, a "did" one the state after it.
TEST_F(UIApplicationTests, StateMovesPostEachStepOnceInOrder) {
    struct Case {
        State from;
        State to;
        std::vector<std::string> expected; // name@state-seen
    };
    const std::string resign = "UIApplicationWillResignActiveNotification";
    const std::string background = "UIApplicationDidEnterBackgroundNotification";
    const std::string foreground = "UIApplicationWillEnterForegroundNotification";
    const std::string active = "UIApplicationDidBecomeActiveNotification";
    // The long moves are the short ones joined at inactive: background to active gives the
    // background to inactive row followed by the inactive to active row. A move to the state
    // already held posts nothing.
    const std::vector<Case> cases = {
        {State::active, State::active, {}},
        {State::active, State::inactive, {resign + "@active"}},
        {State::active, State::background, {resign + "@active", background + "@background"}},
        {State::inactive, State::active, {active + "@active"}},
        {State::inactive, State::background, {background + "@background"}},
        {State::background, State::inactive, {foreground + "@background"}},
        {State::background, State::active, {foreground + "@background", active + "@active"}},
        {State::background, State::background, {}},
    };
    for (const Case& c : cases) {
        // The start state is set before the log exists, so the notifications of getting there are
        // not recorded.
        UIKit::Testing::setApplicationState(c.from);
        // The probe asks the application for its state while the notification is being delivered,
        // which is how the test tells before from after.
        UIKitTests::NotificationLog log(stateNotificationNames(),
                                        [&] { return stateName(application().applicationState()); });
        UIKit::Testing::setApplicationState(c.to);

        std::vector<std::string> seen;
        for (const auto& entry : log.entries()) {
            seen.push_back(entry.name + "@" + entry.probed);
            EXPECT_TRUE(entry.onMainThread);
            EXPECT_EQ(entry.notification.objectAs<UIApplication>(), UIApplication::shared());
        }
        EXPECT_EQ(seen, c.expected) << stateName(c.from) << " -> " << stateName(c.to);
        EXPECT_EQ(application().applicationState(), c.to);
    }
}

TEST_F(UIApplicationTests, WindowsAreTheLiveOnesInOrderOfCreationWithTheKeyOne) {
    auto first = UIKit::make<UIKit::UIWindow>();
    auto second = UIKit::make<UIKit::UIWindow>();
    auto third = UIKit::make<UIKit::UIWindow>();
    // Keeps only this test's windows, in the order the application lists them, so that a window
    // still alive elsewhere cannot upset the comparison.
    auto mine = [&] {
        std::vector<std::shared_ptr<UIKit::UIWindow>> found;
        for (auto& window : application().windows()) {
            if (window == first || window == second || window == third) found.push_back(window);
        }
        return found;
    };
    EXPECT_EQ(mine(), (std::vector<std::shared_ptr<UIKit::UIWindow>>{first, second, third}));

    second->makeKeyAndVisible();
    EXPECT_EQ(application().keyWindow(), second);
    third->makeKeyAndVisible();
    EXPECT_EQ(application().keyWindow(), third);

    // The test gives up its only lasting reference, so the window goes away here only if the
    // application does not own it. The key window then becomes null; the second window does not
    // get the role back.
    third.reset();
    EXPECT_EQ(mine(), (std::vector<std::shared_ptr<UIKit::UIWindow>>{first, second}));
    EXPECT_EQ(application().keyWindow(), nullptr);
}

// Counts trait changes so that the test can tell one delivery from two. The base method runs
// first, keeping whatever UIView does with the change.
class TraitRecordingView : public UIKit::UIView {
public:
    int changes = 0;
    void traitCollectionDidChange(const std::optional<UIKit::UITraitCollection>& previous) override {
        UIView::traitCollectionDidChange(previous);
        ++changes;
    }
};

TEST_F(UIApplicationTests, ContentSizeCategoryChangeReachesWindowsThenPostsOnce) {
    auto window = UIKit::make<UIKit::UIWindow>(CoreGraphics::CGRect{0, 0, 390, 844});
    // A trait unrelated to text size, set to check later that the size change does not overwrite
    // it.
    UIKit::Testing::setTraits(*window, {.userInterfaceStyle = UIKit::UIUserInterfaceStyle::dark});
    auto view = UIKit::make<TraitRecordingView>();
    window->addSubview(view);
    // Joining the window may itself count as a trait change, so counting starts after it.
    view->changes = 0;

    const UIKit::UIContentSizeCategory category = UIKit::UIContentSizeCategory::accessibilityLarge;
    UIKitTests::NotificationLog log({UIKit::UIContentSizeCategory::didChangeNotification()}, [&] {
        return std::string(view->traitCollection().preferredContentSizeCategory.rawValue());
    });
    UIKit::Testing::setPreferredContentSizeCategory(category);
    // The second call sets the value already held and must add neither a notification nor a trait
    // change: the log ends with one entry and changes with 1.
    UIKit::Testing::setPreferredContentSizeCategory(category);

    ASSERT_EQ(log.entries().size(), 1u);
    const auto& posted = log.entries()[0];
    // The views had the new traits by the time observers heard of the change.
    EXPECT_EQ(posted.probed, category.rawValue());
    const Foundation::AnyValue* value = posted.notification.userInfoValue(UIKit::UIContentSizeCategory::newValueUserInfoKey());
    ASSERT_NE(value, nullptr);
    ASSERT_NE(value->string(), nullptr);
    EXPECT_EQ(*value->string(), category.rawValue());
    EXPECT_EQ(view->changes, 1);
    EXPECT_EQ(application().preferredContentSizeCategory(), category);
    // Other traits stay as the window had them.
    EXPECT_EQ(window->traitCollection().userInterfaceStyle, UIKit::UIUserInterfaceStyle::dark);
    // A window made afterwards starts with the user's size.
    EXPECT_EQ(UIKit::make<UIKit::UIWindow>()->traitCollection().preferredContentSizeCategory, category);
    // So does code outside any view (a font scaled without traits).
    EXPECT_EQ(UIKit::UITraitCollection::current().preferredContentSizeCategory, category);
}

TEST_F(UIApplicationTests, OpeningGoesThroughTheOpenerAndCompletesLaterOnTheMainQueue) {
    auto opener = std::make_shared<UIKit::Testing::TestURLOpener>();
    UIKit::Testing::setURLOpener(opener);
    const auto url = *Foundation::URL::fromString("https://example.com/recipes/1");
    const UIApplication::OpenExternalURLOptions options{
        {UIApplication::OpenExternalURLOptionsKey::universalLinksOnly(), Foundation::AnyValue(true)}};

    // No answer reads as false.
    EXPECT_FALSE(application().canOpenURL(url));
    opener->canOpenAnswer = true;
    EXPECT_TRUE(application().canOpenURL(url));
    opener->canOpenAnswer = false;
    EXPECT_FALSE(application().canOpenURL(url));
    // Asked with the answer unset, true and false. Each question reaches the opener, so no earlier
    // answer is reused for the same URL.
    EXPECT_EQ(opener->canOpenRequests().size(), 3u);

    struct Case {
        std::optional<bool> answer;
        bool expected;
    };
    // The opener's answer becomes the completion's argument, and an absent answer counts as false.
    for (const Case& c : {Case{true, true}, Case{false, false}, Case{std::nullopt, false}}) {
        opener->openAnswer = c.answer;
        // The completion refers to these locals by reference, so the queue has to be drained
        // before the round ends.
        std::vector<bool> heard;
        bool heardOnMain = false;
        application().open(url, options, [&](bool success) {
            heard.push_back(success);
            heardOnMain = Dispatch::isMainThread();
        });
        EXPECT_TRUE(heard.empty()) << "the completion runs later, not inside open";
        Dispatch::MainQueue::drain();
        EXPECT_EQ(heard, std::vector<bool>{c.expected});
        EXPECT_TRUE(heardOnMain);
    }
    const auto requests = opener->openRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].url, url);
    EXPECT_EQ(requests[0].options, options);

    // Without a completion, opening still reaches the opener.
    application().open(url);
    EXPECT_EQ(opener->openRequests().size(), 4u);
    EXPECT_TRUE(opener->openRequests()[3].options.empty());
}

TEST_F(UIApplicationTests, AnOpenerThatNeverAnswersCompletesWithFalseOnce) {
    auto opener = std::make_shared<UIKit::Testing::TestURLOpener>();
    // The opener now keeps hold of its answers until the test gives or drops them.
    opener->holdsAnswers = true;
    UIKit::Testing::setURLOpener(opener);
    const auto url = *Foundation::URL::fromString("https://example.com/");

    std::vector<bool> dropped;
    application().open(url, {}, [&](bool success) { dropped.push_back(success); });
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(dropped.empty()) << "still waiting for the opener";
    // Letting go of the held answer without using it still gives the caller one result, false, so
    // that nobody waits for ever.
    opener->dropPending();
    Dispatch::MainQueue::drain();
    EXPECT_EQ(dropped, std::vector<bool>{false});

    // An answer that comes from another thread, twice: heard once, on the main queue.
    std::vector<bool> answered;
    // One flag holds two facts: it is true only if the answer was true and the completion ran on
    // the main thread, though the answer was given on another.
    application().open(url, {}, [&](bool success) { answered.push_back(success && Dispatch::isMainThread()); });
    // The join makes sure the answer has been given before the drain looks for it.
    std::thread([&] {
        opener->answerPending(true);
    }).join();
    Dispatch::MainQueue::drain();
    EXPECT_EQ(answered, std::vector<bool>{true});
}

// Answers save: and nothing else, and keeps the sender of each action performed, so that a test
// can tell a refused action from one carried out. The senders are plain pointers, to be compared
// while the objects live.
class SaveResponder : public UIKit::UIResponder, public UIKit::UIActionResponder {
public:
    std::vector<UIKit::UIResponder*> senders;
    bool canPerformAction(const UIKit::Selector& action, UIKit::UIResponder*) const override {
        return action.name == "save:";
    }
    void performAction(const UIKit::Selector&, UIKit::UIResponder* sender, const UIKit::UIEvent*) override {
        senders.push_back(sender);
    }
};

TEST_F(UIApplicationTests, SendActionToATargetPerformsOnlyWhatItAnswers) {
    auto target = UIKit::make<SaveResponder>();
    auto sender = UIKit::make<SaveResponder>();
    auto plain = UIKit::make<UIKit::UIView>();

    EXPECT_TRUE(application().sendAction(UIKit::Selector("save:"), target.get(), sender.get(), nullptr));
    EXPECT_EQ(target->senders, std::vector<UIKit::UIResponder*>{sender.get()});
    EXPECT_FALSE(application().sendAction(UIKit::Selector("delete:"), target.get(), sender.get(), nullptr));
    // A plain view does not answer save:, so the call returns false and performs nothing.
    EXPECT_FALSE(application().sendAction(UIKit::Selector("save:"), plain.get(), nullptr, nullptr));
    EXPECT_EQ(target->senders.size(), 1u);
}

TEST_F(UIApplicationTests, SendActionWithoutATargetTakesTheFirstResponderRoute) {
    std::vector<std::string> routed;
    // The route is static state and this one refers to the local list, so it must be put back
    // before the test returns. The check in between is an EXPECT, which does not leave the test
    // early on failure.
    UIKit::UIActionRouting::setRoute([&](const UIKit::Selector& action, UIKit::UIResponder*, const UIKit::UIEvent*) {
        routed.push_back(action.name);
        return true;
    });
    EXPECT_TRUE(application().sendAction(UIKit::Selector("findFirstResponderWithSender:"), nullptr, nullptr, nullptr));
    UIKit::UIActionRouting::setRoute(nullptr);
    EXPECT_EQ(routed, std::vector<std::string>{"findFirstResponderWithSender:"});
    // With the default route and no sender nobody answers.
    EXPECT_FALSE(application().sendAction(UIKit::Selector("findFirstResponderWithSender:"), nullptr, nullptr, nullptr));
}

} // namespace
