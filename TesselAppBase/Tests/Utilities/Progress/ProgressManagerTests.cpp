/*
 * Tests the switch that puts a progress overlay on the application's key window when hidden is set
 * to false and takes down the overlays it put up when hidden is set to true. The tests write to
 * setHidden() and then look for overlays among the window's subviews, using a manual clock to
 * finish the fade-outs. The manager keeps its own list of overlays, so the cases also cover a
 * change of key window, a missing window or application, and overlays that belong to someone else.
 */
#include "TesselAppBase/Main/Utilities/Progress/ProgressManager.hpp"

#include "Outside/ProgressHUD/ProgressHUDView.hpp"
#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIAppearance.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"
#include "TesselAppBase/TestingSupport/AppContext/MockApplication.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using HUDs = std::vector<std::shared_ptr<ProgressHUD::ProgressHUDView>>;

// Looks only at direct subviews and keeps their order; an overlay that is still fading out is
// included until it leaves the window.
HUDs hudsOn(const UIKit::UIView& view) {
    HUDs huds;
    for (const auto& subview : view.subviews()) {
        if (auto hud = std::dynamic_pointer_cast<ProgressHUD::ProgressHUDView>(subview)) huds.push_back(hud);
    }
    return huds;
}

std::shared_ptr<UIKit::UIWindow> makeWindow() {
    return UIKit::make<UIKit::UIWindow>(CoreGraphics::CGRect{{0, 0}, {375, 667}});
}

class ProgressManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The key window is second in the list, so a manager that took the first window would put
        // its overlay on the wrong one.
        application->setWindows({other, key});
        key->makeKeyAndVisible();
        Dispatch::MainQueue::drain();
    }

    void finishFades() {
        // Moves the clock by exactly the overlay's own fade time; the drain then runs what the end
        // of the fade put on the main queue.
        clock.advance(ProgressHUD::ProgressHUDView::animationDuration);
        Dispatch::MainQueue::drain();
    }

    Dispatch::Testing::ManualClock clock;
    std::shared_ptr<UIKit::UIWindow> other = makeWindow();
    std::shared_ptr<UIKit::UIWindow> key = makeWindow();
    std::shared_ptr<TesselAppBase::MockApplication> application = std::make_shared<TesselAppBase::MockApplication>();
};

TEST_F(ProgressManagerTest, EachShowAddsABlackOverlayToTheKeyWindowAndOneHideTakesAllDown) {
    TesselAppBase::ProgressManager manager(application);
    EXPECT_TRUE(manager.hidden());
    EXPECT_TRUE(hudsOn(*key).empty());

    manager.setHidden(false);
    ASSERT_EQ(hudsOn(*key).size(), 1u);
    const auto first = hudsOn(*key)[0];
    EXPECT_TRUE(first->isShown());
    EXPECT_EQ(first->frame(), key->bounds());
    EXPECT_EQ(first->mode(), ProgressHUD::Mode::indeterminate);
    EXPECT_EQ(first->bezelView()->style(), ProgressHUD::BackgroundStyle::solidColor);
    EXPECT_EQ(first->bezelView()->color(), UIKit::UIColor::black());
    EXPECT_FALSE(manager.hidden());

    // No counting: a repeated false is one more overlay.
    manager.setHidden(false);
    EXPECT_EQ(hudsOn(*key).size(), 2u);
    EXPECT_TRUE(hudsOn(*other).empty());

    manager.setHidden(true);
    EXPECT_TRUE(manager.hidden());
    // Right after the hide an overlay may still be a subview while it fades, so this checks that
    // it is no longer shown, and its removal is checked after the fades.
    for (const auto& hud : hudsOn(*key)) EXPECT_FALSE(hud->isShown());
    finishFades();
    EXPECT_TRUE(hudsOn(*key).empty());

    // The list was emptied: a later show and hide deal with the new overlay only.
    manager.setHidden(false);
    manager.setHidden(true);
    // The second hide finds an empty list and must do nothing.
    manager.setHidden(true);
    finishFades();
    EXPECT_TRUE(hudsOn(*key).empty());
}

TEST_F(ProgressManagerTest, WithoutAKeyWindowOrApplicationNothingIsShownOrRecorded) {
    {
        // Hiding a fresh manager does nothing.
        TesselAppBase::ProgressManager manager(application);
        manager.setHidden(true);
        EXPECT_TRUE(manager.hidden());
    }
    {
        TesselAppBase::ProgressManager manager(application);
        application->setWindows({other});
        manager.setHidden(false);
        // The flag follows the assignment even though no overlay could be shown.
        EXPECT_FALSE(manager.hidden());
        EXPECT_TRUE(hudsOn(*other).empty());
        // Nothing was recorded, so the key window coming back sees no hide of its own overlay.
        application->setWindows({other, key});
        // This overlay is added without the manager. It must survive the hide, which shows that
        // the manager takes down what it recorded and does not search the window.
        auto own = ProgressHUD::ProgressHUDView::showHUDAddedTo(key, false);
        manager.setHidden(true);
        finishFades();
        EXPECT_EQ(hudsOn(*key), HUDs{own});
        own->hide(false);
    }
    {
        auto gone = std::make_shared<TesselAppBase::MockApplication>();
        gone->setWindows({key});
        TesselAppBase::ProgressManager manager(gone);
        // This was the only strong reference outside the manager. If the manager owned the
        // application, it would still find the key window and an overlay would appear.
        gone.reset();
        manager.setHidden(false);
        EXPECT_FALSE(manager.hidden());
        EXPECT_TRUE(hudsOn(*key).empty());
    }
}

TEST_F(ProgressManagerTest, OverlaysStayOnTheirWindowWhenAnotherBecomesKey) {
    TesselAppBase::ProgressManager manager(application);
    manager.setHidden(false);
    other->makeKeyAndVisible();
    // The first overlay stays where it was and the second goes to the new key window; the single
    // hide below has to reach both.
    manager.setHidden(false);
    EXPECT_EQ(hudsOn(*key).size(), 1u);
    EXPECT_EQ(hudsOn(*other).size(), 1u);

    manager.setHidden(true);
    finishFades();
    EXPECT_TRUE(hudsOn(*key).empty());
    EXPECT_TRUE(hudsOn(*other).empty());
}

TEST_F(ProgressManagerTest, ReleasingTheManagerLeavesItsOverlaysUp) {
    auto manager = std::make_unique<TesselAppBase::ProgressManager>(application);
    manager->setHidden(false);
    manager.reset();
    // Gives a fade time to finish, so an overlay that the destructor had started to hide would be
    // gone by the next check.
    finishFades();
    ASSERT_EQ(hudsOn(*key).size(), 1u);
    // With the manager gone nothing else will take this overlay down, so the test does it, without
    // animation.
    hudsOn(*key)[0]->hide(false);
}

TEST_F(ProgressManagerTest, TheAppearanceProxyStylesOnlySpinnersInsideOverlays) {
    // Appearance rules live in a registry shared by the whole process. The destructor clears them
    // even when a failed ASSERT returns early, so the red spinner cannot leak into other tests.
    struct ForgetProxies {
        ~ForgetProxies() { UIKit::detail::AppearanceRegistry::removeAll(); }
    } forget;
    const auto red = UIKit::UIColor::make(1, 0, 0, 1);
    TesselAppBase::ProgressManager::appearance().set("color",
                                                     [red](UIKit::UIActivityIndicatorView& view) { view.setColor(red); });
    auto plain = UIKit::make<UIKit::UIActivityIndicatorView>();
    // This spinner sits in the same window but outside an overlay, so only its place in the view
    // tree sets it apart from the one that turns red.
    key->addSubview(plain);

    TesselAppBase::ProgressManager manager(application);
    manager.setHidden(false);
    ASSERT_EQ(hudsOn(*key).size(), 1u);
    EXPECT_EQ(hudsOn(*key)[0]->indicator()->color(), red);
    EXPECT_NE(plain->color(), red);

    manager.setHidden(true);
}

} // namespace
