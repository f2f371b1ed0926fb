/*
 * Exercises small UIKit helpers for bar buttons, constraint priority and the tab bar bounce, and
 * reads the results back from the platform objects. The bounce tests share a fixture that lays out
 * a two-item tab bar and holds a manual clock. They create the animation log before starting the
 * bounce, advance the clock past its duration, then drain the main queue before judging the
 * completion callback.
 */
#include "TesselAppBase/Main/Extensions/UIKit/NSLayoutConstraint+Priority.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIBarButtonItem+Utils.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UINavigationItem+BarButtonItems.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UITabBar+Bounce.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/Dispatch/Testing/ManualClock.hpp"
#include "Platform/UIKit/Bars/UITabBar.hpp"
#include "Platform/UIKit/Bars/UINavigationItem.hpp"
#include "Platform/UIKit/Bars/UITabBarItem.hpp"
#include "Platform/UIKit/Layout/NSLayoutDimension.hpp"
#include "Platform/UIKit/Testing/AnimationLog.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using Items = std::vector<std::shared_ptr<UIKit::UIBarButtonItem>>;

// Adds nothing to its base: a distinct type is enough to show which type the helper returns.
class TitledItem final : public UIKit::UIBarButtonItem {};

TEST(BarButtonItemsTest, LeftItemsComeFirstThenTheRightOnes) {
    UIKit::UINavigationItem navigationItem;
    EXPECT_TRUE(TesselAppBase::barButtonItems(navigationItem).empty());

    auto left = std::make_shared<UIKit::UIBarButtonItem>();
    auto right1 = std::make_shared<UIKit::UIBarButtonItem>();
    auto right2 = std::make_shared<UIKit::UIBarButtonItem>();
    navigationItem.setRightBarButtonItems(Items{right1, right2});
    EXPECT_EQ(TesselAppBase::barButtonItems(navigationItem), (Items{right1, right2}));
    // The left side is set last yet must come out first, so the result follows the sides and not
    // the order of the calls.
    navigationItem.setLeftBarButtonItems(Items{left});
    EXPECT_EQ(TesselAppBase::barButtonItems(navigationItem), (Items{left, right1, right2}));
}

TEST(BarButtonItemsTest, AccessibilityIdentifierIsSetOnTheSameItemOfItsOwnType) {
    auto item = std::make_shared<TitledItem>();
    // A shared pointer to the base class would not convert to this type, so the line compiles only
    // while the helper keeps the caller's type.
    const std::shared_ptr<TitledItem>& same = TesselAppBase::withAccessibilityIdentifier(item, "close_button");
    EXPECT_EQ(same, item);
    EXPECT_EQ(item->accessibilityIdentifier(), std::optional<std::string>("close_button"));
    EXPECT_EQ(TesselAppBase::UIBarButtonItem::targetIconSize(), (CoreGraphics::CGSize{25, 16}));
}

TEST(ConstraintPriorityTest, SettingPriorityReturnsTheSameInactiveConstraint) {
    auto view = UIKit::make<UIKit::UIView>();
    auto constraint = view->widthAnchor()->constraintEqualToConstant(40);
    const auto& returned = TesselAppBase::setting(constraint, UIKit::UILayoutPriority::defaultHigh());
    EXPECT_EQ(returned, constraint);
    EXPECT_EQ(constraint->priority(), UIKit::UILayoutPriority::defaultHigh());
    // Activation is left to the caller.
    EXPECT_FALSE(constraint->isActive());
}

class BounceTabTest : public testing::Test {
protected:
    void SetUp() override {
        tabBar->setFrame({{0, 0}, {300, UIKit::UITabBar::barHeight}});
        tabBar->setItems({std::make_shared<UIKit::UITabBarItem>(), std::make_shared<UIKit::UITabBarItem>()});
        // A decoration the bounce must not count.
        auto decoration = UIKit::make<UIKit::UIView>();
        decoration->setUserInteractionEnabled(false);
        // Index 0 puts the decoration ahead of the buttons, so counting every subview would send
        // index 1 to the first button instead of the second.
        tabBar->insertSubview(decoration, 0);
        tabBar->layoutIfNeeded();
    }
    void TearDown() override {
        // Five seconds outlasts the 0.4 second bounces, and the drain then runs what they queued,
        // so nothing is left over for the next test.
        clock.advance(5);
        Dispatch::MainQueue::drain();
    }

    // Keeps subview order, so a position in this list is the index that bounceTab is expected to
    // use.
    std::vector<std::shared_ptr<UIKit::UIView>> buttons() const {
        std::vector<std::shared_ptr<UIKit::UIView>> interactive;
        for (const auto& view : tabBar->subviews())
            if (view->isUserInteractionEnabled()) interactive.push_back(view);
        return interactive;
    }

    Dispatch::Testing::ManualClock clock;
    std::shared_ptr<UIKit::UITabBar> tabBar = UIKit::make<UIKit::UITabBar>();
};

TEST_F(BounceTabTest, BouncesTheInteractiveSubviewAtTheIndex) {
    const auto targets = buttons();
    ASSERT_EQ(targets.size(), 2u);
    const CoreGraphics::CGPoint center = targets[1]->center();
    UIKit::Testing::AnimationLog log;
    std::optional<bool> finished;
    TesselAppBase::bounceTab(*tabBar, 1, 1.3, 0.4, [&finished](bool done) { finished = done; });

    ASSERT_EQ(log.blocks().size(), 1u);
    const auto& block = log.blocks()[0];
    EXPECT_DOUBLE_EQ(block.duration, 0.4);
    EXPECT_EQ(block.keyframeOptions, UIKit::UIViewKeyframeAnimationOptions::calculationModeCubicPaced());
    ASSERT_EQ(block.keyframes.size(), 2u);
    // Keyframe times are fractions of the whole: with 0.4 seconds, the first runs from 0 to 0.2
    // and the second from 0.2 to 0.4.
    EXPECT_DOUBLE_EQ(block.keyframes[0].relativeStartTime, 0);
    EXPECT_DOUBLE_EQ(block.keyframes[0].relativeDuration, 0.5);
    EXPECT_DOUBLE_EQ(block.keyframes[1].relativeStartTime, 0.5);
    EXPECT_DOUBLE_EQ(block.keyframes[1].relativeDuration, 0.5);
    EXPECT_FALSE(log.recordsOn(*targets[1]).empty());
    EXPECT_TRUE(log.recordsOn(*targets[0]).empty());
    // The model ends where it began.
    EXPECT_TRUE(targets[1]->transform().isIdentity());
    EXPECT_EQ(targets[1]->center(), center);

    // An empty optional means the callback has not run, which a plain bool could not tell from a
    // call with false.
    EXPECT_FALSE(finished);
    clock.advance(0.5);
    Dispatch::MainQueue::drain();
    EXPECT_EQ(finished, std::optional<bool>(true));
}

TEST_F(BounceTabTest, AnIndexOutsideTheInteractiveSubviewsDoesNothing) {
    UIKit::Testing::AnimationLog log;
    bool called = false;
    // With two buttons the valid indexes are 0 and 1. Index 2 would pass if the decoration were
    // counted too.
    for (int64_t index : {int64_t{-1}, int64_t{2}, int64_t{3}}) {
        TesselAppBase::bounceTab(*tabBar, index, 1.3, 0.4, [&called](bool) { called = true; });
    }
    // Waiting beyond the duration gives a wrongly started bounce time to call back.
    clock.advance(1);
    Dispatch::MainQueue::drain();
    EXPECT_TRUE(log.blocks().empty());
    EXPECT_FALSE(called);
}

} // namespace
