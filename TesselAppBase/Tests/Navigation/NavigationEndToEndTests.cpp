/*
 * Drives a navigation controller in a window through pushes, pops, edge swipes and an alert, and
 * checks the order of the screens' appearance callbacks and what the bar shows. The screens write
 * into the fixture's shared log, which taken() reads and empties, so a check covers what happened
 * since the previous one. Time stands still until pass() moves the manual clock: a check made
 * before it sees a transition under way, one made after it sees the bar at rest. Styles chosen
 * during a transition are checked both through the background views and through the colours on
 * screen.
 */
#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "Platform/UIKit/Alerts/UIAlertController.hpp"
#include "Platform/UIKit/Testing/AlertTesting.hpp"
#include "Platform/UIKit/Testing/AnimationLog.hpp"
#include "Platform/UIKit/Testing/NavigationTesting.hpp"
#include "Platform/UIKit/Testing/ScreenReading.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIViewController+Alerts.hpp"
#include "TesselAppBase/Main/Coordinators/NavigationCoordinator.hpp"
#include "TesselAppBase/Main/Navigation/UIViewController+NavigationBarAppearance.hpp"
#include "TesselAppBase/Tests/Navigation/Support/NavigationTest.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace {

using Log = std::vector<std::string>;
using NavigationTesting::Style;
using UIKit::UINavigationController;

// A flow whose first screen is given.
class Flow : public TesselAppBase::NavigationCoordinator {
public:
    explicit Flow(std::shared_ptr<UIKit::UIViewController> first) : first_(std::move(first)) {}
    std::vector<std::shared_ptr<UIKit::UIViewController>> instantiateInitialViewControllers() override { return {first_}; }

private:
    std::shared_ptr<UIKit::UIViewController> first_;
};

// A screen with a header image: it picks its bar style as it is about to appear, then asks the
// bar to follow.
class HeaderScreen : public NavigationTesting::Screen {
public:
    using Screen::Screen;
    // The base call comes first so that the log entry is written before the bar is asked to
    // change. The style is set before that request because preferredNavigationBarBackgroundStyle()
    // answers from it.
    void viewWillAppear(bool animated) override {
        Screen::viewWillAppear(animated);
        if (!styleOnAppear) return;
        style = *styleOnAppear;
        TesselAppBase::setNeedsNavigationBarAppearanceUpdate(*this);
    }
    // While empty, the screen behaves as a plain Screen and asks for no update. Once set it stays
    // set, so a test sets it just before the appearance that should apply it.
    std::optional<Style> styleOnAppear;
};

class NavigationEndToEndTests : public NavigationTesting::NavigationTest {
protected:
    // What the bar shows: its background style, whether its tint is the colour, and the back
    // button's text ("none" without a back button, "" for the chevron alone).
    void expectBar(Style style, const UIKit::UIColorRef& tint, const std::string& backButton) {
        // The checks below read the view tree, so pending layout has to be done first.
        bar().layoutIfNeeded();
        const auto shown = backgrounds();
        // Stops on a mismatch because shown[0] is read below. A fatal assertion leaves this helper
        // only; the calling test goes on.
        ASSERT_EQ(shown.size(), 1u) << "no transition view at rest";
        EXPECT_EQ(shown[0]->style(), style);
        // A background that slid in must not keep an offset from the slide.
        EXPECT_TRUE(shown[0]->transform().isIdentity());
        EXPECT_TRUE(UIKit::equal(bar().tintColor(), tint));
        const auto slots = bar().contentSlots();
        const auto back = std::find_if(slots.begin(), slots.end(), [](const UIKit::UINavigationBarSlot& slot) {
            return slot.kind == UIKit::UINavigationBarSlot::Kind::backButton;
        });
        // No back slot gives "none", a slot without text gives an empty string, and a slot with
        // text gives that text.
        EXPECT_EQ(back == slots.end() ? "none" : back->text.value_or(""), backButton);
    }

    std::shared_ptr<HeaderScreen> headerScreen(const std::string& name) {
        return UIKit::make<HeaderScreen>(name, Style::opaque, nullptr, log);
    }

    // Whether the bar shows the opaque background at a fraction of its width, a little below
    // its top edge (clear of its content), as a person sees it.
    bool showsOpaqueAt(double fraction) const {
        // A bar with no visible frame counts as not opaque.
        const auto shown = UIKit::Testing::visibleFrame(*navigation->navigationBar());
        if (!shown) return false;
        // For a bar 300 points wide starting at x 0, a fraction of 0.9 samples x 270.
        const CoreGraphics::CGPoint point{shown->origin.x + shown->size.width * fraction, shown->origin.y + 2};
        // The colour is resolved with the window's own traits, and the comparison below is exact,
        // so a blend with another colour does not count as opaque.
        const auto opaque = UIKit::Testing::screenColor(
            LumoCore::UIColor::lumo(LumoCore::LumoColor::secondaryBackground()), window->traitCollection());
        return UIKit::Testing::colorAt(*window, point) == opaque;
    }

    // The log since the last call.
    Log taken() { return std::exchange(*log, {}); }
};

// One stack is carried through the whole test: each step starts from the state the step before
// left, so the steps cannot be reordered.
TEST_F(NavigationEndToEndTests, PushTwoCancelASwipeBackPopOneAndDismissAnAlert) {
    const auto gray9 = LumoCore::UIColor::lumo(LumoCore::LumoColor::gray9());
    const auto lightText = LumoCore::UIColor::lumo(LumoCore::LumoColor::lightText());
    const auto orange = UIKit::UIColor::make(1, 0.5, 0, 1);
    auto a = screen("A");
    // B has no tint of its own, so the bar is expected to fall back to the light text colour over
    // the gradient; C brings orange and must get it.
    auto b = screen("B", Style::gradient);
    auto c = screen("C", Style::clear, orange);
    auto flow = UIKit::make<Flow>(a);
    // The fixture's show() is not used here: the flow supplies its own first screen, and show()
    // would clear the first appearance callbacks that are checked below. bar() and backgrounds()
    // read navigation, so it has to be set by hand.
    navigation = flow;
    window = UIKit::Testing::showInWindow(flow);
    EXPECT_EQ(taken(), (Log{"A.willAppear", "A.didAppear"}));
    expectBar(Style::opaque, gray9, "none");

    UIKit::Testing::AnimationLog animations;
    flow->pushViewController(b, true);
    // No time has passed since the push, so the outgoing and the incoming background are both in
    // the bar.
    EXPECT_EQ(backgrounds().size(), 2u) << "B's background slides in";
    pass(UINavigationController::transitionDuration);
    EXPECT_EQ(taken(), (Log{"A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear"}));
    expectBar(Style::gradient, lightText, "");

    flow->pushViewController(c, true);
    pass(UINavigationController::transitionDuration);
    EXPECT_EQ(taken(), (Log{"B.willDisappear", "C.willAppear", "B.didDisappear", "C.didAppear"}));
    expectBar(Style::clear, orange, "");

    UIKit::Testing::beginSwipeBack(*window, 0.25, 1.0);
    EXPECT_EQ(taken(), (Log{"C.willDisappear", "B.willAppear"}));
    EXPECT_EQ(backgrounds().size(), 2u) << "B's background follows the finger";
    UIKit::Testing::endSwipeBack(*window);
    pass(UINavigationController::transitionDuration);
    // A cancelled swipe runs the callbacks back the other way: B, which was about to appear,
    // disappears, and C appears again. C never gets didDisappear and B never gets didAppear.
    EXPECT_EQ(taken(), (Log{"B.willDisappear", "B.didDisappear", "C.willAppear", "C.didAppear"}));
    EXPECT_EQ(flow->topViewController(), c);
    expectBar(Style::clear, orange, "");

    flow->popViewController(true);
    pass(UINavigationController::transitionDuration);
    EXPECT_EQ(taken(), (Log{"C.willDisappear", "B.willAppear", "C.didDisappear", "B.didAppear"}));
    expectBar(Style::gradient, lightText, "");

    // The list of actions is empty, yet the alert is expected to offer a "Cancel" button, which is
    // tapped below.
    TesselAppBase::presentAlert(*b, std::string("Leave?"), std::string("Your changes are kept."), {}, true);
    pass(1);
    // The cast gives null both when nothing is presented and when something other than an alert
    // is, so the assertion covers both before the alert is dereferenced.
    const auto alert = std::dynamic_pointer_cast<UIKit::UIAlertController>(b->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(UIKit::Testing::tapAlertAction(*alert, "Cancel"));
    pass(1);
    EXPECT_EQ(b->presentedViewController(), nullptr);
    EXPECT_TRUE(taken().empty()) << "an alert leaves the screen below on screen";
    expectBar(Style::gradient, lightText, "");
    EXPECT_EQ(flow->viewControllers(), (std::vector<std::shared_ptr<UIKit::UIViewController>>{a, b}));
}

// The style is picked inside viewWillAppear, after the push has begun, so the incoming background
// must already carry the late choice.
TEST_F(NavigationEndToEndTests, AStyleAScreenPicksAsItComesInIsTheOneShownWhenThePushEnds) {
    const auto lightText = LumoCore::UIColor::lumo(LumoCore::LumoColor::lightText());
    show(screen("A"));
    auto b = headerScreen("B");
    b->styleOnAppear = Style::gradient;

    navigation->pushViewController(b, true);
    // Read with the clock standing still: index 0 is the outgoing background and index 1 the
    // incoming one.
    const auto sliding = backgrounds();
    ASSERT_EQ(sliding.size(), 2u);
    EXPECT_EQ(sliding[0]->style(), Style::opaque) << "A's background slides out as it was";
    EXPECT_EQ(sliding[1]->style(), Style::gradient) << "B's background comes in with B's new look";
    pass(UINavigationController::transitionDuration);
    expectBar(Style::gradient, lightText, "");
}

TEST_F(NavigationEndToEndTests, AStyleTheScreenBelowPicksAsItComesBackIsTheOneShownWhenThePopEnds) {
    const auto lightText = LumoCore::UIColor::lumo(LumoCore::LumoColor::lightText());
    // The lambdas reach the window and the bar through the fixture when they are called, so the
    // second round acts on its own new window.
    const std::vector<std::pair<std::string, std::function<void()>>> ways = {
        {"back button", [this] { ASSERT_TRUE(UIKit::Testing::tapBackButton(bar())); }},
        {"swipe back", [this] { UIKit::Testing::swipeBack(*window, 0.8, 0.3); }},
    };
    for (const auto& [name, goBack] : ways) {
        SCOPED_TRACE(name);
        auto a = headerScreen("A");
        show(a);
        navigation->pushViewController(screen("B", Style::gradient), true);
        pass(UINavigationController::transitionDuration);
        // Set after the push has ended, so A first appears opaque and changes its mind only on the
        // way back.
        a->styleOnAppear = Style::clear;

        goBack();
        pass(UINavigationController::transitionDuration);
        EXPECT_EQ(navigation->topViewController(), a);
        expectBar(Style::clear, lightText, "none");
        // Takes the round's window down and runs what is still scheduled, as TearDown() does, so
        // that nothing carries over into the next round.
        window.reset();
        pass(5);
    }
}

// Samples pixels instead of asking the background views for their style, so it also notices a
// right style drawn in the wrong place.
TEST_F(NavigationEndToEndTests, ALookAScreenPicksAsItComesInSlidesInWithItAndStays) {
    {
        SCOPED_TRACE("a push");
        show(screen("A"));
        auto b = headerScreen("B");
        b->styleOnAppear = Style::clear;
        navigation->pushViewController(b, true);
        // Halfway through, the two looks share the bar: the leading end still shows A's opaque
        // look, the trailing end B's clear one.
        pass(UINavigationController::transitionDuration / 2);
        EXPECT_TRUE(showsOpaqueAt(0.1)) << "A's look leaves as it was";
        EXPECT_FALSE(showsOpaqueAt(0.9)) << "B's new look comes in from the trailing edge";
        pass(UINavigationController::transitionDuration / 2);
        EXPECT_FALSE(showsOpaqueAt(0.1));
        EXPECT_FALSE(showsOpaqueAt(0.9));
        window.reset();
        pass(5);
    }
    {
        SCOPED_TRACE("a swipe back");
        auto a = headerScreen("A");
        show(a);
        navigation->pushViewController(screen("B"), true);
        pass(UINavigationController::transitionDuration);
        a->styleOnAppear = Style::clear;
        // The swipe is held, not finished, so the samples at 0.2 and 0.8 fall on either side of
        // the edge between the two looks.
        UIKit::Testing::beginSwipeBack(*window, 0.6, 0.5);
        EXPECT_FALSE(showsOpaqueAt(0.2)) << "A's new look follows the finger in";
        EXPECT_TRUE(showsOpaqueAt(0.8)) << "B's leaves as it was";
        // Letting go here completes the pop, unlike the shorter swipe in the first test, which
        // falls back to the pushed screen.
        UIKit::Testing::endSwipeBack(*window);
        pass(UINavigationController::transitionDuration);
        EXPECT_EQ(navigation->topViewController(), a);
        EXPECT_FALSE(showsOpaqueAt(0.2));
        EXPECT_FALSE(showsOpaqueAt(0.8));
    }
}

} // namespace
