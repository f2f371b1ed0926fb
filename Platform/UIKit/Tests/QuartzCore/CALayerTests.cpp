/*
 * Checks the state that layers keep, without drawing: geometry, colours, the sublayer tree,
 * running animations and the layer a view is given. The animation tests attach stop handlers that
 * write to a log, then compare the whole log, so a missing, repeated or misplaced stop fails the
 * test. The last two tests go through views, where leaving a window ends animations and a view
 * type chooses its layer type.
 */
#include "Platform/UIKit/QuartzCore/CAAnimation.hpp"
#include "Platform/UIKit/QuartzCore/CAGradientLayer.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using UIKit::CAAnimation;
using UIKit::CALayer;
using UIKit::make;

// The handler holds the log by reference, so the log has to outlive the animation; the tests
// declare it before the layers for that reason. The name is copied. A true flag means the
// animation ran to its end, false that it was taken away earlier.
std::shared_ptr<CAAnimation> recording(std::vector<std::string>& log, std::string name) {
    auto animation = std::make_shared<CAAnimation>();
    animation->setStopHandler([&log, name](bool finished) { log.push_back(name + (finished ? " finished" : " removed")); });
    return animation;
}

TEST(CALayerTests, TheFrameFollowsPositionAnchorAndBounds) {
    CALayer layer;
    layer.setBounds({0, 0, 100, 40});
    layer.setPosition({50, 50});
    // The frame's origin is the position less the anchor's share of the size: 50 - 0.5 * 100 = 0
    // and 50 - 0.5 * 40 = 30.
    EXPECT_EQ(layer.frame(), (CGRect{0, 30, 100, 40}));
    // Changing the anchor keeps the position, so it is the frame that moves.
    layer.setAnchorPoint({0, 0});
    EXPECT_EQ(layer.frame(), (CGRect{50, 50, 100, 40}));
    // Setting the frame works backwards to position and bounds. With the anchor at (0, 0), the
    // position is the frame's corner.
    layer.setFrame({10, 10, 20, 20});
    EXPECT_EQ(layer.position(), (CGPoint{10, 10}));
    EXPECT_EQ(layer.frame(), (CGRect{10, 10, 20, 20}));

    // The platform's defaults.
    CALayer fresh;
    EXPECT_EQ(fresh.anchorPoint(), (CGPoint{0.5, 0.5}));
    EXPECT_EQ(fresh.opacity(), 1.0f);
    EXPECT_EQ(fresh.shadowOpacity(), 0.0f);
    EXPECT_EQ(fresh.shadowRadius(), 3);
    EXPECT_EQ(fresh.shadowOffset(), (CoreGraphics::CGSize{0, -3}));
    ASSERT_TRUE(fresh.shadowColor());
    EXPECT_EQ(*fresh.shadowColor()->components(), (std::array<double, 4>{0, 0, 0, 1}));
    EXPECT_FALSE(fresh.borderColor());
}

TEST(CALayerTests, ColoursKeepTheirIdentity) {
    CALayer layer;
    auto first = UIKit::CGColor::make(1, 0, 0, 1);
    // The same components in a separate object: a setter that skipped equal colours would keep the
    // first one and fail below.
    auto equalColour = UIKit::CGColor::make(1, 0, 0, 1);
    layer.setBorderColor(first);
    EXPECT_EQ(layer.borderColor(), first);
    layer.setBorderColor(equalColour);
    EXPECT_EQ(layer.borderColor(), equalColour) << "an equal colour is still the new object";
    layer.setBorderColor(nullptr);
    EXPECT_FALSE(layer.borderColor());
}

TEST(CALayerTests, SublayersMoveAndNeverFormACycle) {
    auto root = std::make_shared<CALayer>();
    auto a = std::make_shared<CALayer>(), b = std::make_shared<CALayer>(), c = std::make_shared<CALayer>();
    root->addSublayer(a);
    root->addSublayer(b);
    root->insertSublayer(c, 0);
    // Inserting a layer that is already a sublayer moves it and leaves no second entry: c, a, b
    // becomes c, b, a.
    root->insertSublayerAbove(a, *b);
    EXPECT_EQ(root->sublayers(), (std::vector<std::shared_ptr<CALayer>>{c, b, a}));
    root->insertSublayerBelow(a, *c);
    EXPECT_EQ(root->sublayers(), (std::vector<std::shared_ptr<CALayer>>{a, c, b}));

    b->addSublayer(c);
    EXPECT_EQ(c->superlayer(), b);
    EXPECT_EQ(root->sublayers(), (std::vector<std::shared_ptr<CALayer>>{a, b}));
    // At this point root holds b and b holds c, so putting root under c would close a loop. That
    // call and the one adding c to itself leave the tree as it was.
    c->addSublayer(root);
    c->addSublayer(c);
    EXPECT_EQ(root->superlayer(), nullptr);
    EXPECT_TRUE(c->sublayers().empty());
    c->removeFromSuperlayer();
    EXPECT_EQ(c->superlayer(), nullptr);
    EXPECT_TRUE(b->sublayers().empty());
}

TEST(CALayerTests, AnimationsAreKeptByKeyAndStopOnce) {
    std::vector<std::string> log;
    CALayer layer;
    layer.addAnimation(recording(log, "position"), "position");
    layer.addAnimation(recording(log, "opacity"), "opacity");
    layer.addAnimation(recording(log, "bounds"), "bounds");
    EXPECT_EQ(layer.animationKeys(), (std::vector<std::string>{"position", "opacity", "bounds"}));

    // A new animation under a key in use replaces the old one, which stops unfinished.
    auto newer = recording(log, "position 2");
    // The replacement goes to the end of the key order and does not take over the old one's place.
    layer.addAnimation(newer, "position");
    EXPECT_EQ(layer.animationKeys(), (std::vector<std::string>{"opacity", "bounds", "position"}));
    EXPECT_EQ(layer.animation("position"), newer);
    EXPECT_EQ(log, (std::vector<std::string>{"position removed"}));

    // Completing reports the animation as finished and drops it, so the second call finds nothing
    // and returns false without another log entry.
    EXPECT_TRUE(layer.completeAnimation(newer));
    EXPECT_FALSE(layer.completeAnimation(newer));
    layer.removeAnimation("opacity");
    // An unknown key is ignored and logs nothing.
    layer.removeAnimation("missing");
    layer.removeAllAnimations();
    EXPECT_TRUE(layer.animationKeys().empty());
    EXPECT_EQ(log, (std::vector<std::string>{"position removed", "position 2 finished", "opacity removed", "bounds removed"}));
    EXPECT_EQ(layer.animation("bounds"), nullptr);
}

TEST(CALayerTests, AViewLeavingItsWindowEndsTheAnimationsOfItsLayers) {
    std::vector<std::string> log;
    auto window = make<UIKit::UIWindow>(CGRect{0, 0, 100, 100});
    auto view = make<UIKit::UIView>();
    auto child = make<UIKit::UIView>();
    auto own = std::make_shared<CALayer>();
    view->addSubview(child);
    view->layer().addSublayer(own);
    window->addSubview(view);
    view->layer().addAnimation(recording(log, "view"), "position");
    child->layer().addAnimation(recording(log, "child"), "opacity");
    own->addAnimation(recording(log, "sublayer"), "colors");
    auto other = make<UIKit::UIView>();
    other->layer().addAnimation(recording(log, "outside"), "bounds");

    // Moving within the window keeps them.
    auto sibling = make<UIKit::UIView>();
    window->addSubview(sibling);
    // The view changes its superview but not its window, so this must not count as leaving.
    sibling->addSubview(view);
    EXPECT_TRUE(log.empty());

    view->removeFromSuperview();
    // The view's own layer comes first, then the child's layer, then the sublayer that was added
    // after it.
    EXPECT_EQ(log, (std::vector<std::string>{"view removed", "child removed", "sublayer removed"}));
    EXPECT_EQ(other->layer().animationKeys(), (std::vector<std::string>{"bounds"}));
}

TEST(CALayerTests, AGradientViewGetsAGradientLayer) {
    struct GradientView : UIKit::UIView {
        using UIKit::UIView::UIView;
        // A static method cannot be virtual, so the layer type depends on the concrete view type
        // named in the call to make.
        static std::shared_ptr<CALayer> layerClass() { return std::make_shared<UIKit::CAGradientLayer>(); }
    };
    auto view = make<GradientView>(CGRect{0, 0, 10, 10});
    auto* gradient = dynamic_cast<UIKit::CAGradientLayer*>(&view->layer());
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(view->frame(), (CGRect{0, 0, 10, 10}));
    EXPECT_EQ(dynamic_cast<UIKit::CAGradientLayer*>(&make<UIKit::UIView>()->layer()), nullptr);

    // Colours and locations start out unset, which is distinct from an empty list.
    EXPECT_FALSE(gradient->colors());
    EXPECT_FALSE(gradient->locations());
    EXPECT_EQ(gradient->startPoint(), (CGPoint{0.5, 0}));
    EXPECT_EQ(gradient->endPoint(), (CGPoint{0.5, 1}));
    auto clear = UIKit::CGColor::make(0, 0, 0, 0);
    gradient->setColors(std::vector<UIKit::CGColorRef>{clear});
    // Four locations against one colour: the setter stores the list as given and does not match
    // the counts.
    gradient->setLocations(std::vector<double>{0, 0.2, 0.6, 1});
    EXPECT_EQ(gradient->colors()->front(), clear);
    EXPECT_EQ(gradient->locations()->size(), 4u);
}

} // namespace
