/*
 * Checks what the navigation bar shows as screens are pushed, popped and swiped away: the centred
 * title, the background and the tint of the back chevron. The checks read positions and colours
 * from the window, not from the bar's properties. Each transition is given time to end before the
 * next reading, except in the middle of a swipe, where two backgrounds are expected side by side.
 */
#include "LumoCore/Main/Color/LumoColor.hpp"
#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Testing/NavigationTesting.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "TesselAppBase/Main/Navigation/NavigationBarBackgroundViewStyle.hpp"
#include "TesselAppBase/Tests/Scenarios/ScenarioApp.hpp"

#include <gtest/gtest.h>

namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using UIKit::Testing::ScreenColor;
namespace Testing = UIKit::Testing;

class NavigationScenarios : public Scenarios::ScenarioApp {
protected:
    // The colour is resolved against the window's current traits, so window must be set: call this
    // only after launch().
    ScreenColor expected(const UIKit::UIColorRef& color) const { return Testing::screenColor(color, window->traitCollection()); }
    ScreenColor expected(LumoCore::LumoColor color) const { return expected(LumoCore::UIColor::lumo(color)); }

    // The colour of the bar at a fraction of its width, a little below its top edge (clear of
    // the title and the buttons, which sit in its middle row).
    ScreenColor barColorAt(double fraction) const {
        // The frame is dereferenced unchecked, so the bar has to be showing. For a bar 375 wide
        // starting at x 0, a fraction of 0.7 samples x = 262.5.
        const CGRect bar = *barFrame(*recipesTab);
        return Testing::colorAt(*window, {bar.origin.x + bar.size.width * fraction, bar.origin.y + 2});
    }

    // The colour the back chevron shows in; none when the bar shows no back button.
    std::optional<ScreenColor> chevronColor() const {
        const CGRect bar = *barFrame(*recipesTab);
        auto hit = Testing::viewAt(*window, {bar.origin.x + 20, bar.origin.y + bar.size.height / 2});
        // Only a view inside the bar counts as a button. The bar needs its own test because UIKit
        // treats a view as a descendant of itself, and a touch that meets no button can land on
        // the bar.
        if (!hit || !hit->isDescendant(*recipesTab->navigationBar()) || hit == recipesTab->navigationBar()) return std::nullopt;
        return imageColorIn(*hit);
    }
};

TEST_F(NavigationScenarios, TheRootScreensTitleShowsCentredInTheBarInBothDirectionsAndAfterARotation) {
    launch();
    // An ASSERT in this lambda leaves the lambda only, so the test goes on to the next situation;
    // the text passed in tells which one failed.
    const auto expectCentredTitle = [&](const char* when) {
        const auto bar = barFrame(*recipesTab);
        const auto title = shown("Recipes");
        ASSERT_TRUE(bar) << when;
        ASSERT_TRUE(title) << when << ": no title shows" << screenText();
        EXPECT_GT(title->frame.size.width, 40) << when;
        EXPECT_TRUE(bar->contains(title->frame)) << when;
        EXPECT_NEAR(centerOf(title->frame).x, centerOf(*bar).x, 1) << when;
        EXPECT_NEAR(centerOf(title->frame).y, centerOf(*bar).y, 1) << when << screenText();
    };
    expectCentredTitle("at launch");

    UIKit::UITraitCollection rightToLeft;
    rightToLeft.layoutDirection = UIKit::UITraitEnvironmentLayoutDirection::rightToLeft;
    Testing::setTraits(*window, rightToLeft);
    pass(1);
    expectCentredTitle("right to left");

    Testing::setSize(*window, landscape);
    pass(1);
    expectCentredTitle("after a rotation");
    // The centring check compares the title with the bar alone, so a bar still 375 wide would pass
    // it. This ties the bar to the new width of 667.
    EXPECT_NEAR(barFrame(*recipesTab)->size.width, landscape.width, 0.5);
}

TEST_F(NavigationScenarios, TheBarAlwaysShowsTheTopScreensBackgroundAndTintAndBothFollowASwipe) {
    auto clear = screen("Clear", Style::clear, UIKit::UIColor::make(0, 0.6, 0.2, 1));
    auto opaque = screen("Opaque", Style::opaque, UIKit::UIColor::make(0.9, 0.9, 0.2, 1));
    launch();
    const ScreenColor opaqueBar = expected(LumoCore::LumoColor::secondaryBackground());
    EXPECT_EQ(barColorAt(0.7), opaqueBar);

    recipesTab->pushViewController(clear, true);
    pass(UIKit::UINavigationController::transitionDuration + 0.3);
    EXPECT_TRUE(shown("Clear"));
    // The clear screen itself is green, yet black is expected: that is the window's background,
    // set in launch(), and it is what lies behind the bar.
    const ScreenColor behind = expected(UIKit::UIColor::black());
    EXPECT_EQ(barColorAt(0.7), behind) << "a clear bar shows what is behind it";
    EXPECT_EQ(chevronColor(), expected(LumoCore::LumoColor::lightText()));

    recipesTab->pushViewController(opaque, true);
    pass(UIKit::UINavigationController::transitionDuration + 0.3);
    EXPECT_EQ(barColorAt(0.7), opaqueBar);
    EXPECT_EQ(chevronColor(), expected(LumoCore::LumoColor::gray9()));

    ASSERT_TRUE(Testing::tapBackButton(*recipesTab->navigationBar()));
    pass(UIKit::UINavigationController::transitionDuration + 0.3);
    EXPECT_TRUE(shown("Clear"));
    EXPECT_FALSE(shown("Opaque"));
    EXPECT_EQ(barColorAt(0.7), behind);
    EXPECT_EQ(chevronColor(), expected(LumoCore::LumoColor::lightText()));

    // The swipe is held at 0.6 of the width, so the two samples fall on either side of the moving
    // edge: 0.2 x 375 = 75 in the part already uncovered, 0.8 x 375 = 300 in the part still
    // leaving.
    Testing::beginSwipeBack(*window, 0.6, 0.6);
    EXPECT_EQ(barColorAt(0.2), opaqueBar) << "the root's background comes in with the finger";
    EXPECT_EQ(barColorAt(0.8), behind) << "the clear one leaves with it";
    Testing::endSwipeBack(*window);
    pass(UIKit::UINavigationController::transitionDuration + 0.3);
    EXPECT_TRUE(shown("Recipes"));
    EXPECT_FALSE(shown("Clear"));
    EXPECT_EQ(barColorAt(0.2), opaqueBar);
    EXPECT_EQ(barColorAt(0.7), opaqueBar);
    // A screen is recorded again when it comes back, so Clear and Recipes stand here twice. Saved
    // is absent because its tab was not opened.
    EXPECT_EQ(tracker->tracked, (std::vector<std::string>{"Recipes", "Clear", "Opaque", "Clear", "Recipes"}));
}

TEST_F(NavigationScenarios, ASwipeBackLetGoEarlyLeavesTheBarAsTheScreenOnTopHasIt) {
    auto clear = screen("Clear", Style::clear, UIKit::UIColor::make(0, 0.6, 0.2, 1));
    launch();
    recipesTab->pushViewController(clear, true);
    pass(UIKit::UINavigationController::transitionDuration + 0.3);
    const ScreenColor behind = expected(UIKit::UIColor::black());

    // The swipe goes to 0.3 here, not to the 0.6 that completes the pop in the test above, so
    // letting go has to bring the clear screen back.
    Testing::beginSwipeBack(*window, 0.3, 0.6);
    Testing::endSwipeBack(*window);
    pass(UIKit::UINavigationController::transitionDuration + 0.3);
    EXPECT_TRUE(shown("Clear")) << screenText();
    EXPECT_FALSE(shown("Recipes")) << screenText();
    EXPECT_EQ(barColorAt(0.2), behind) << "the root's background went back with the finger";
    EXPECT_EQ(barColorAt(0.7), behind);
    EXPECT_EQ(chevronColor(), expected(LumoCore::LumoColor::lightText())) << "the tint is the clear screen's again";
}

} // namespace
