#include "Platform/UIKit/Animation/CATransaction.hpp"
#include "Platform/UIKit/QuartzCore/CAGradientLayer.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Tests/Animation/AnimationTestSupport.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using UIKit::AnimationValue;
using UIKit::CAGradientLayer;
using UIKit::CATransaction;
using UIKit::UIView;
using Kind = UIKit::Testing::AnimationLog::Kind;
using Strings = std::vector<std::string>;

// A standalone layer (a gradient on a view's layer) in a window, as a bar background has.
class LayerActionTests : public UIKit::Testing::AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        view->layer().addSublayer(gradient);
    }
    std::shared_ptr<CAGradientLayer> gradient = std::make_shared<CAGradientLayer>();
};

TEST_F(LayerActionTests, AStandaloneLayerInAWindowAnimatesItsChangesImplicitly) {
    gradient->setOpacity(0.5);
    gradient->setLocations(std::vector<double>{0, 1});
    EXPECT_EQ(gradient->opacity(), 0.5f);
    EXPECT_EQ(gradient->animationKeys(), (Strings{"opacity", "locations"}));
    const auto* opacity = log.find(*gradient, "opacity");
    ASSERT_NE(opacity, nullptr);
    EXPECT_EQ(opacity->kind, Kind::implicit);
    EXPECT_EQ(opacity->duration, 0.25);
    EXPECT_EQ(opacity->from(), AnimationValue(1.0));
    EXPECT_EQ(opacity->to(), AnimationValue(0.5));
    EXPECT_EQ(log.find(*gradient, "locations")->from(), AnimationValue()); // absent before
    EXPECT_TRUE(log.blocks().empty());
    pass(0.25);
    EXPECT_TRUE(gradient->animationKeys().empty());

    // Inside a view animation block a standalone layer keeps the transaction's duration.
    UIView::animate(1, [&] { gradient->setOpacity(1); });
    EXPECT_EQ(log.find(*gradient, "opacity")->duration, 0.25);
}

TEST_F(LayerActionTests, NoImplicitActionOutsideAWindowOrWithActionsDisabled) {
    auto loose = std::make_shared<CAGradientLayer>();
    loose->setOpacity(0.5);
    auto outside = UIKit::make<UIView>();
    outside->layer().addSublayer(loose);
    loose->setOpacity(0.2);
    EXPECT_TRUE(loose->animationKeys().empty());

    // A duration-0 view animation is no protection; a transaction with disabled actions is.
    UIView::animate(0, [&] { gradient->setOpacity(0.5); });
    EXPECT_EQ(gradient->animationKeys(), (Strings{"opacity"}));
    gradient->removeAllAnimations();
    CATransaction::begin();
    CATransaction::setDisableActions(true);
    CATransaction::begin(); // a nested transaction starts with the enclosing one's settings
    EXPECT_TRUE(CATransaction::disableActions());
    UIView::animate(0, [&] { gradient->setOpacity(0); });
    CATransaction::commit();
    gradient->setStartPoint({0, 0});
    CATransaction::commit();
    CATransaction::commit(); // one too many does nothing
    EXPECT_FALSE(CATransaction::disableActions());
    EXPECT_EQ(gradient->opacity(), 0.0f);
    EXPECT_TRUE(gradient->animationKeys().empty());

    UIView::performWithoutAnimation([&] { gradient->setOpacity(1); });
    EXPECT_TRUE(gradient->animationKeys().empty());
}

TEST_F(LayerActionTests, TheTransactionSetsTheDurationAndCompletesAfterItsAnimations) {
    std::vector<std::string> order;
    CATransaction::begin();
    CATransaction::setAnimationDuration(0.5);
    CATransaction::setCompletionBlock([&] { order.push_back("transaction"); });
    gradient->setOpacity(0.5);
    UIView::animate(1, [&] { view->setAlpha(0.5); }, [&](bool) { order.push_back("view"); });
    CATransaction::commit();
    EXPECT_EQ(log.find(*gradient, "opacity")->duration, 0.5);
    EXPECT_EQ(CATransaction::animationDuration(), 0.25);

    pass(0.5);
    EXPECT_TRUE(order.empty()); // the view's animation joined the transaction too
    pass(0.5);
    EXPECT_EQ(order, (Strings{"view", "transaction"}));

    // With nothing added the completion runs on the turn after the commit; duration 0 adds nothing.
    order.clear();
    CATransaction::begin();
    CATransaction::setAnimationDuration(-1);
    CATransaction::setCompletionBlock([&] { order.push_back("empty"); });
    gradient->setOpacity(0.1);
    CATransaction::commit();
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(gradient->animationKeys().empty());
    Dispatch::MainQueue::drain();
    EXPECT_EQ(order, (Strings{"empty"}));
}

TEST_F(LayerActionTests, SettingsOutsideATransactionLastForTheTurn) {
    CATransaction::setDisableActions(true);
    gradient->setOpacity(0.5);
    EXPECT_TRUE(gradient->animationKeys().empty());
    Dispatch::MainQueue::drain();
    EXPECT_FALSE(CATransaction::disableActions());
    gradient->setOpacity(1);
    EXPECT_EQ(gradient->animationKeys(), (Strings{"opacity"}));
}

// A log is scoped: a newer one takes the records until it goes; clearing mid-block is harmless.
TEST_F(LayerActionTests, LogsNestAndClearSafely) {
    {
        UIKit::Testing::AnimationLog inner;
        UIView::animate(1, [&] { view->setAlpha(0.5); });
        EXPECT_EQ(inner.records().size(), 1u);
    }
    EXPECT_TRUE(log.records().empty());
    UIView::animate(1, [&] {
        view->setAlpha(1);
        log.clear();
        view->setCenter({1, 1});
    });
    EXPECT_TRUE(log.records().empty());
    EXPECT_EQ(view->layer().animationKeys(), (Strings{"opacity", "position"}));
    UIView::animate(1, [&] { view->setAlpha(0.2); });
    EXPECT_EQ(log.records().size(), 1u);
    EXPECT_EQ(log.records()[0].block, 0u);
}

} // namespace
