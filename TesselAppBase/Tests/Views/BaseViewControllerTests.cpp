/*
 * Checks what a screen gets from BaseViewController: a report to the tracker at each appearance,
 * and hooks that follow the application's activity from the moment the view is loaded until the
 * screen is gone. The fixture shares one tracker and one log among the screens, and moves a manual
 * clock and the main queue forward so that animated transitions finish before the lists are
 * compared. A separate truth table covers when a controller wants the bottom bar hidden, given its
 * two preferences and its place in a navigation stack.
 */
#include "TesselAppBase/Main/Views/BaseViewController.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"
#include "Platform/UIKit/Testing/ControllerTesting.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/Main/Views/BottomBarVisibility.hpp"
#include "TesselAppBase/Main/Views/ScreenTrackerProvider.hpp"
#include "TesselAppBase/Main/Views/ScreenTracking.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using TesselAppBase::BaseViewController;

// Keeps bare addresses that are compared and not followed; they do not keep a controller alive.
class RecordingTracker final : public TesselAppBase::ScreenTracking {
public:
    void trackScreen(UIKit::UIViewController& viewController) override { tracked.push_back(&viewController); }
    std::vector<const UIKit::UIViewController*> tracked;
};

class TrackerContext final : public TesselAppBase::ScreenTrackerProvider {
public:
    std::shared_ptr<TesselAppBase::ScreenTracking> screenTracker() const override { return tracker; }
    // Held by its concrete type so that tests can read the list. The same object is handed out at
    // each call, so the screens report into one list in order.
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
};

class Screen final : public BaseViewController {
public:
    Screen(std::shared_ptr<TesselAppBase::ScreenTrackerProvider> context, std::shared_ptr<std::vector<std::string>> log)
        : BaseViewController(std::move(context)), log_(std::move(log)) {}
    void applicationDidBecomeActive() override { log_->push_back("didBecomeActive"); }
    void applicationWillResignActive() override { log_->push_back("willResignActive"); }

private:
    // Shared with the fixture, so the entries can still be read after the screen is destroyed.
    std::shared_ptr<std::vector<std::string>> log_;
};

// gtest builds a new fixture for each test, so the tracker and the log start out empty.
class BaseViewControllerTest : public testing::Test {
protected:
    void TearDown() override {
        // Gives a transition still under way five seconds to end and runs the queued work before
        // the application state is reset for the next test.
        clock.advance(5);
        Dispatch::MainQueue::drain();
        UIKit::Testing::resetApplication();
    }

    std::shared_ptr<Screen> screen() { return UIKit::make<Screen>(context, log); }
    // Advances first and drains second, so work that the elapsed time puts on the main queue has
    // run before the test looks.
    void pass(double seconds) {
        clock.advance(seconds);
        Dispatch::MainQueue::drain();
    }

    Dispatch::Testing::ManualClock clock;
    std::shared_ptr<TrackerContext> context = std::make_shared<TrackerContext>();
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

TEST_F(BaseViewControllerTest, EveryAppearanceIsTrackedAlsoAfterAPopBack) {
    auto first = screen();
    auto navigation = UIKit::make<UIKit::UINavigationController>(first);
    auto window = UIKit::Testing::showInWindow(navigation);
    ASSERT_EQ(context->tracker->tracked, std::vector<const UIKit::UIViewController*>{first.get()});

    auto second = screen();
    navigation->pushViewController(second, true);
    // The push is animated; without this step the pop would begin in the middle of it.
    pass(1);
    navigation->popViewController(true);
    pass(1);

    EXPECT_EQ(context->tracker->tracked,
              (std::vector<const UIKit::UIViewController*>{first.get(), second.get(), first.get()}));
}

TEST_F(BaseViewControllerTest, ActivityHooksFollowTheApplicationOnceTheViewHasLoaded) {
    auto loaded = screen();
    loaded->loadViewIfNeeded();
    // Writes to the same log as the loaded screen, so hooks of its own would double the entries.
    auto neverLoaded = screen();

    UIKit::Testing::setApplicationState(UIKit::UIApplicationState::background);
    UIKit::Testing::setApplicationState(UIKit::UIApplicationState::active);

    // One screen's hooks only: the unloaded one registered nothing.
    EXPECT_EQ(*log, (std::vector<std::string>{"willResignActive", "didBecomeActive"}));
    // Also shows that the state changes did not load the view by the way, which would have emptied
    // the case of its meaning.
    EXPECT_FALSE(neverLoaded->isViewLoaded());
}

TEST_F(BaseViewControllerTest, NoHookRunsAfterTheControllerIsGone) {
    auto loaded = screen();
    loaded->loadViewIfNeeded();
    const std::weak_ptr<Screen> weak = loaded;
    // Drops the only strong reference the test holds. An observer that kept the screen alive would
    // make the next assertion fail.
    loaded.reset();
    ASSERT_TRUE(weak.expired());

    UIKit::Testing::setApplicationState(UIKit::UIApplicationState::background);
    UIKit::Testing::setApplicationState(UIKit::UIApplicationState::active);
    EXPECT_TRUE(log->empty());
}

class BottomBarScreen final : public UIKit::UIViewController, public TesselAppBase::BottomBarVisibility {
public:
    // Takes defines before prefers, the reverse of the order in the table below; both are bool, so
    // a swap would compile.
    BottomBarScreen(bool defines, bool prefers) : defines_(defines), prefers_(prefers) {}
    bool definesBottomBarVisibilityContext() const override { return defines_; }
    bool prefersBottomBarHidden() const override { return prefers_; }

private:
    bool defines_;
    bool prefers_;
};

TEST(BottomBarVisibilityTest, ShouldHideBottomBarWhenPushedTruthTable) {
    // The subject is the only controller in the stack, lies under another one, or has no
    // navigation controller at all.
    enum class Place { top, covered, outside };
    struct Case {
        bool prefersHidden;
        bool definesContext;
        Place place;
        bool hides;
    };
    // Rows without the wish to hide expect the bar to stay. With the wish, a screen that defines
    // the context hides it even when covered or outside, while another does so only on top: {true,
    // false, top} hides and {true, false, covered} does not.
    const Case cases[] = {
        {false, false, Place::top, false},    {false, true, Place::top, false},
        {false, true, Place::outside, false}, {true, true, Place::outside, true},
        {true, true, Place::covered, true},   {true, false, Place::top, true},
        {true, false, Place::covered, false}, {true, false, Place::outside, false},
    };
    for (const Case& c : cases) {
        auto subject = UIKit::make<BottomBarScreen>(c.definesContext, c.prefersHidden);
        // Stays null for outside. It is declared here so that the stack still exists when the
        // subject is asked.
        std::shared_ptr<UIKit::UINavigationController> navigation;
        if (c.place == Place::top) navigation = UIKit::make<UIKit::UINavigationController>(subject);
        if (c.place == Place::covered) {
            navigation = UIKit::make<UIKit::UINavigationController>(subject);
            navigation->pushViewController(UIKit::make<UIKit::UIViewController>(), false);
        }
        EXPECT_EQ(subject->shouldHideBottomBarWhenPushed(), c.hides)
            << "prefers " << c.prefersHidden << " defines " << c.definesContext << " place " << int(c.place);
    }
    // Runs whatever the controllers left on the main queue, so that it does not spill into a later
    // test.
    Dispatch::MainQueue::drain();
}

} // namespace
