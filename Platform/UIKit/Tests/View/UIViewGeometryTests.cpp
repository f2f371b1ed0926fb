#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using CoreGraphics::CGAffineTransform;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;
using UIKit::UIView;
using UIKit::make;

void expectNear(const CGRect& actual, const CGRect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-9);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-9);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-9);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-9);
}

void expectNear(CGPoint actual, CGPoint expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(UIViewGeometryTests, FrameBoundsAndCenterStayConsistentUnderATransform) {
    auto view = make<UIView>(CGRect{10, 20, 100, 50});
    EXPECT_EQ(view->bounds(), (CGRect{0, 0, 100, 50}));
    EXPECT_EQ(view->center(), (CGPoint{60, 45}));

    // Rotated a quarter turn and scaled by 2: the frame is the bounding box, about the center.
    view->setTransform(CGAffineTransform::makeRotation(std::numbers::pi / 2).scaledBy(2, 2));
    expectNear(view->frame(), {60 - 50, 45 - 100, 100, 200});
    EXPECT_EQ(view->bounds().size, (CGSize{100, 50}));
    EXPECT_EQ(view->center(), (CGPoint{60, 45}));

    // An eighth of a turn: the box of a 100 x 50 rectangle turned by 45 degrees.
    view->setTransform(CGAffineTransform::makeRotation(std::numbers::pi / 4));
    const double side = 150 / std::sqrt(2.0);
    expectNear(view->frame(), {60 - side / 2, 45 - side / 2, side, side});

    // Moving the center moves the box; the bounds stay.
    view->setCenter({0, 0});
    expectNear(view->frame(), {-side / 2, -side / 2, side, side});
    EXPECT_EQ(view->bounds(), (CGRect{0, 0, 100, 50}));

    // A frame written under an upright transform gives the bounds that produce it.
    view->setTransform(CGAffineTransform::makeScale(2, 4));
    view->setFrame({0, 0, 40, 40});
    EXPECT_EQ(view->bounds().size, (CGSize{20, 10}));
    expectNear(view->frame(), {0, 0, 40, 40});

    view->setTransform(CGAffineTransform::identity());
    view->setBounds({5, 5, 30, 30});
    EXPECT_EQ(view->frame(), (CGRect{20 - 15, 20 - 15, 30, 30}));
    EXPECT_EQ(view->bounds().origin, (CGPoint{5, 5}));
}

TEST(UIViewGeometryTests, NegativeSizesAreStandardisedAndNonFiniteValuesIgnored) {
    auto view = make<UIView>(CGRect{10, 10, -20, -30});
    EXPECT_EQ(view->frame().origin, (CGPoint{-10, -20}));
    EXPECT_EQ(view->frame().size, (CGSize{20, 30}));
    EXPECT_EQ(view->bounds().size, (CGSize{20, 30}));

    view->setBounds({0, 0, -4, 6});
    EXPECT_EQ(view->bounds().size, (CGSize{4, 6}));
    EXPECT_EQ(view->bounds().origin, (CGPoint{-4, 0}));

    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    view->setFrame({1, 2, 3, 4});
    const CGRect before = view->frame();
    const CGRect badRects[] = {{nan, 0, 1, 1}, {0, nan, 1, 1}, {0, 0, nan, 1}, {0, 0, 1, inf},
                               {-inf, 0, 1, 1}, CGRect::null()};
    for (const CGRect& bad : badRects) {
        view->setFrame(bad);
        view->setBounds(bad);
        EXPECT_EQ(view->frame(), before);
    }
    view->setCenter({nan, 1});
    view->setCenter({1, inf});
    view->setTransform({nan, 0, 0, 1, 0, 0});
    EXPECT_EQ(view->frame(), before);
    EXPECT_TRUE(view->transform().isIdentity());

    // A view built with a non-finite frame starts at zero.
    EXPECT_EQ(make<UIView>(CGRect{0, 0, inf, 1})->frame(), CGRect::zero());
}

TEST(UIViewGeometryTests, ConvertCrossesTransformsAndShiftedBoundsOrigins) {
    auto window = make<UIKit::UIWindow>(CGRect{0, 0, 400, 800});
    auto scrolled = make<UIView>(CGRect{0, 100, 400, 600});
    auto rotated = make<UIView>(CGRect{50, 50, 200, 100});
    auto leaf = make<UIView>(CGRect{10, 20, 30, 40});
    window->addSubview(scrolled);
    scrolled->addSubview(rotated);
    rotated->addSubview(leaf);

    // The scroll view's case: the bounds origin is the content offset.
    scrolled->setBounds({0, 30, 400, 600});
    // Half a turn about the middle view's center (150, 100 in its superview).
    rotated->setTransform(CGAffineTransform::makeRotation(std::numbers::pi));

    // The leaf's origin is (10, 20) in the rotated view: (-90, -30) from its bounds' middle,
    // (90, 30) after the turn, so (240, 130) in the scrolled content; minus the content offset
    // and the scrolled view's place in the window: (240, 130 - 30 + 100).
    expectNear(leaf->convert(CGPoint{0, 0}, window.get()), {240, 200});
    expectNear(leaf->convert(CGPoint{0, 0}, nullptr), {240, 200});
    expectNear(window->convert(CGPoint{240, 200}, leaf.get()), {0, 0});
    expectNear(leaf->convertFrom(CGPoint{240, 200}, window.get()), {0, 0});
    expectNear(leaf->convertFrom(CGPoint{240, 200}, nullptr), {0, 0});

    // A rectangle comes out as the box of its turned corners.
    expectNear(leaf->convert(CGRect{0, 0, 30, 40}, scrolled.get()), {210, 90, 30, 40});
    expectNear(leaf->convert(CGRect{0, 0, 30, 40}, window.get()), {210, 160, 30, 40});
    expectNear(scrolled->convertFrom(CGRect{0, 0, 30, 40}, leaf.get()), {210, 90, 30, 40});
    expectNear(scrolled->convert(CGRect{210, 90, 30, 40}, leaf.get()), {0, 0, 30, 40});

    // Between siblings of different branches, and back.
    auto other = make<UIView>(CGRect{300, 0, 100, 100});
    window->addSubview(other);
    const CGPoint there = leaf->convert(CGPoint{5, 5}, other.get());
    expectNear(other->convert(there, leaf.get()), {5, 5});
    expectNear(leaf->convert(CGPoint{5, 5}, leaf.get()), {5, 5});
}

TEST(UIViewGeometryTests, SizeToFitKeepsTheOriginAndDefaultsToTheBounds) {
    struct FixedSizeView : UIView {
        CGSize sizeThatFits(CGSize) const override { return {70, 20}; }
    };
    auto plain = make<UIView>(CGRect{5, 5, 10, 10});
    plain->sizeToFit();
    EXPECT_EQ(plain->frame(), (CGRect{5, 5, 10, 10}));

    auto sized = make<FixedSizeView>();
    sized->setFrame({5, 6, 1, 1});
    sized->sizeToFit();
    EXPECT_EQ(sized->frame(), (CGRect{5, 6, 70, 20}));
    EXPECT_EQ(plain->intrinsicContentSize(), (CGSize{UIView::noIntrinsicMetric, UIView::noIntrinsicMetric}));
}

TEST(UIViewGeometryTests, GeometryAndLookLiveInTheLayer) {
    auto view = make<UIView>(CGRect{0, 0, 10, 10});
    view->layer().setPosition({50, 50});
    EXPECT_EQ(view->center(), (CGPoint{50, 50}));
    view->setAlpha(0.25);
    EXPECT_EQ(view->layer().opacity(), 0.25f);
    view->setHidden(true);
    EXPECT_TRUE(view->layer().isHidden());
    view->setClipsToBounds(true);
    EXPECT_TRUE(view->layer().masksToBounds());
    // Alpha is kept at the layer's single precision, as on the platform.
    view->setAlpha(0.3);
    EXPECT_FLOAT_EQ(static_cast<float>(view->alpha()), 0.3f);

    view->setBackgroundColor(UIKit::UIColor::make(1, 0, 0, 1));
    ASSERT_TRUE(view->layer().backgroundColor());
    EXPECT_EQ(view->layer().backgroundColor()->components()->at(0), 1);
    view->setBackgroundColor(nullptr);
    EXPECT_FALSE(view->layer().backgroundColor());
}

} // namespace
