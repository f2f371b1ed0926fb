/*
 * Checks the HUD's showing, hiding, layout and removal in a real window, and the bezel's colour.
 * Time is moved by hand: a test advances the manual clock through a fade and then drains the main
 * queue, where completions are run. The HUD's flag and alpha change as soon as show or hide is
 * called, so the tests look at the opacity animation, the spinner and the superview to tell a
 * running fade from a finished one.
 */
#include "Outside/ProgressHUD/ProgressHUDView.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using ProgressHUD::ProgressHUDView;

// Compares pointers, so it finds this very view among the direct subviews and not one deeper down.
bool contains(const UIKit::UIView& parent, const std::shared_ptr<UIKit::UIView>& view) {
    const auto& subviews = parent.subviews();
    return std::find(subviews.begin(), subviews.end(), view) != subviews.end();
}

// The alpha already holds its end value during a fade, so only the layer's opacity animation shows
// that one is running.
bool fades(const UIKit::UIView& view) {
    const auto keys = view.layer().animationKeys();
    return std::find(keys.begin(), keys.end(), "opacity") != keys.end();
}

class ProgressHUDViewTest : public ::testing::Test {
protected:
    // The drain runs whatever making the window visible has queued, so each test starts with an
    // empty main queue.
    void SetUp() override {
        window = UIKit::make<UIKit::UIWindow>(CoreGraphics::CGRect{{0, 0}, {320, 480}});
        window->makeKeyAndVisible();
        Dispatch::MainQueue::drain();
    }

    // Lets the fade finish and its completion run.
    void finishFade() {
        // The clock moves first, so that the drain finds the completion due.
        clock.advance(ProgressHUDView::animationDuration);
        Dispatch::MainQueue::drain();
    }

    Dispatch::Testing::ManualClock clock;
    std::shared_ptr<UIKit::UIWindow> window;
};

TEST_F(ProgressHUDViewTest, ShowAddedToAViewCoversItWithACentredSpinnerPanel) {
    auto hud = ProgressHUDView::showHUDAddedTo(window, true);
    ASSERT_TRUE(contains(*window, hud));
    EXPECT_TRUE(hud->isShown());
    EXPECT_TRUE(hud->removeFromSuperViewOnHide());
    EXPECT_EQ(hud->mode(), ProgressHUD::Mode::indeterminate);
    EXPECT_EQ(hud->frame(), window->bounds());
    EXPECT_DOUBLE_EQ(hud->alpha(), 1);
    EXPECT_TRUE(fades(*hud));
    EXPECT_TRUE(hud->indicator()->isAnimating());
    EXPECT_FALSE(hud->indicator()->isHidden());
    EXPECT_EQ(hud->indicator()->superview(), hud->bezelView());
    EXPECT_EQ(hud->bezelView()->style(), ProgressHUD::BackgroundStyle::blur);

    window->layoutIfNeeded();
    const auto spinner = hud->indicator()->intrinsicContentSize();
    const auto bezel = hud->bezelView()->frame();
    EXPECT_DOUBLE_EQ(bezel.size.width, spinner.width + 2 * ProgressHUDView::margin);
    EXPECT_DOUBLE_EQ(bezel.size.height, spinner.height + 2 * ProgressHUDView::margin);
    // The middle of the 320 by 480 window: 320 / 2 = 160 and, below, 480 / 2 = 240.
    EXPECT_DOUBLE_EQ(bezel.origin.x + bezel.size.width / 2, 160);
    EXPECT_DOUBLE_EQ(bezel.origin.y + bezel.size.height / 2, 240);

    // It follows its superview's size, as on a rotation.
    window->setFrame({{0, 0}, {480, 320}});
    EXPECT_EQ(hud->frame(), window->bounds());
}

TEST_F(ProgressHUDViewTest, AnimatedHideRemovesTheHUDOnlyOnceTheFadeIsOver) {
    auto hud = ProgressHUDView::showHUDAddedTo(window, false);
    EXPECT_FALSE(fades(*hud));
    finishFade();

    hud->hide(true);
    EXPECT_FALSE(hud->isShown());
    EXPECT_DOUBLE_EQ(hud->alpha(), 0);
    EXPECT_TRUE(fades(*hud));
    // Halfway, 0.15 of 0.3 seconds, the HUD must still be in the window with its spinner turning,
    // although isShown is already false.
    clock.advance(ProgressHUDView::animationDuration / 2);
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(contains(*window, hud));
    EXPECT_TRUE(hud->indicator()->isAnimating());

    finishFade();
    EXPECT_FALSE(contains(*window, hud));
    EXPECT_EQ(hud->superview(), nullptr);
    EXPECT_FALSE(hud->indicator()->isAnimating());
}

TEST_F(ProgressHUDViewTest, HideWithoutAnimationRemovesAtOnceAndASecondHideDoesNothing) {
    auto hud = ProgressHUDView::showHUDAddedTo(window, true);
    finishFade();
    hud->hide(false);
    EXPECT_EQ(hud->superview(), nullptr);
    EXPECT_FALSE(hud->indicator()->isAnimating());

    // Put back by hand, a hidden HUD is not hidden again.
    window->addSubview(hud);
    // Both forms must stop at the shown_ check; if either reached didHide, the HUD would leave the
    // window again, since its removal flag is still set.
    hud->hide(false);
    hud->hide(true);
    finishFade();
    EXPECT_TRUE(contains(*window, hud));
}

TEST_F(ProgressHUDViewTest, ShowingAgainDuringTheFadeOutKeepsTheHUDUp) {
    auto hud = ProgressHUDView::showHUDAddedTo(window, true);
    finishFade();
    hud->hide(true);
    // No time passes between the two calls, so the fade out is still pending when shown_ becomes
    // true again.
    hud->show(true);
    finishFade();
    // A second full duration leaves room for a late completion of the fade out, which must not
    // remove the HUD.
    finishFade();
    EXPECT_TRUE(contains(*window, hud));
    EXPECT_DOUBLE_EQ(hud->alpha(), 1);
    EXPECT_TRUE(hud->indicator()->isAnimating());
}

TEST_F(ProgressHUDViewTest, AFadeCutShortByLeavingTheWindowStillRemovesTheHUD) {
    auto container = UIKit::make<UIKit::UIView>(window->bounds());
    window->addSubview(container);
    auto hud = ProgressHUDView::showHUDAddedTo(container, true);
    finishFade();
    hud->hide(true);
    // Takes the HUD out of the window while its own superview stays the container. The clock is
    // not advanced, so only the cut fade can bring the completion.
    container->removeFromSuperview();
    Dispatch::MainQueue::drain();
    EXPECT_EQ(hud->superview(), nullptr);
}

TEST_F(ProgressHUDViewTest, AHUDThatIsNotToBeRemovedStaysInvisibleInItsSuperview) {
    // Made directly, so the removal flag keeps its default of false; showHUDAddedTo would have set
    // it.
    auto hud = UIKit::make<ProgressHUDView>(window->bounds());
    EXPECT_FALSE(hud->isShown());
    EXPECT_DOUBLE_EQ(hud->alpha(), 0);
    window->addSubview(hud);
    hud->show(false);
    hud->hide(true);
    finishFade();
    EXPECT_TRUE(contains(*window, hud));
    EXPECT_DOUBLE_EQ(hud->alpha(), 0);
    EXPECT_FALSE(hud->indicator()->isAnimating());
}

// Needs neither window nor clock, hence a plain test without the fixture.
TEST(BezelViewTest, TheColourIsThePanelsBackgroundInEitherStyle) {
    auto bezel = UIKit::make<ProgressHUD::BezelView>();
    EXPECT_EQ(bezel->backgroundColor(), bezel->color());
    ASSERT_NE(bezel->color(), nullptr);

    bezel->setStyle(ProgressHUD::BackgroundStyle::solidColor);
    bezel->setColor(UIKit::UIColor::black());
    EXPECT_EQ(bezel->style(), ProgressHUD::BackgroundStyle::solidColor);
    EXPECT_EQ(bezel->backgroundColor(), UIKit::UIColor::black());

    bezel->setColor(nullptr);
    EXPECT_EQ(bezel->backgroundColor(), nullptr);
}

} // namespace
