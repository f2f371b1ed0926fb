/*
 * Builds small layer trees, draws them into a 40 x 40 bitmap and checks single pixels. Each test
 * hangs its layers under a root without a colour, so a place where nothing is drawn stays
 * transparent and can be told from a painted one. One test covers geometry, one the look of layers
 * and their order, and one gradients. The tree has to be complete before it is rendered, because
 * the image is a snapshot that later changes to the layers do not reach.
 */
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"
#include "Platform/UIKit/QuartzCore/CAGradientLayer.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Tests/Drawing/DrawingTestSupport.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using CoreGraphics::CGRect;
using UIKit::CALayer;
using UIKitTests::Pixel;

// A null colour gives a layer that paints no background of its own and serves as a container. The
// frame is set while the anchor is still the default centre, so a test that moves the anchor
// afterwards has to set the position again.
std::shared_ptr<CALayer> layerAt(const CGRect& frame, UIKit::CGColorRef colour) {
    auto layer = std::make_shared<CALayer>();
    layer->setFrame(frame);
    layer->setBackgroundColor(std::move(colour));
    return layer;
}

// The layer rendered into a 40 x 40 bitmap at one pixel a point.
UIKit::CGImageRef rendered(const CALayer& layer) {
    return UIKit::UIGraphicsImageRenderer(CoreGraphics::CGSize{40, 40}, {1, false})
        .image([&](UIKit::UIGraphicsImageRendererContext& context) { layer.render(context.cgContext()); })
        ->cgImage();
}

// These are layer colours. The expected values in the checks are the pixels of the same names in
// UIKitTests, which is why those are written with their namespace.
const auto red = UIKit::CGColor::make(1, 0, 0, 1);
const auto blue = UIKit::CGColor::make(0, 0, 1, 1);

TEST(CALayerRenderTests, SublayersArePlacedByPositionAnchorTransformAndBoundsOrigin) {
    auto root = layerAt({0, 0, 40, 40}, nullptr);
    auto moved = layerAt({0, 0, 10, 10}, red);
    // With the anchor at the corner, the position names the top left corner and the scale grows to
    // the right from it: 20 + 10 * 2 = 40. Around the default centre, the scale would spread to
    // both sides.
    moved->setAnchorPoint({0, 0});
    moved->setPosition({20, 5});
    moved->setAffineTransform(CoreGraphics::CGAffineTransform::makeScale(2, 1)); // x 20...40, y 5...15
    root->addSublayer(moved);
    auto scrolled = layerAt({0, 20, 20, 20}, nullptr);
    // The size is unchanged, so the layer stays at y 20...40 and only its content shifts. The
    // child at (10, 10) lands at (10 - 10, 20 + 10 - 10) = (0, 20) and covers x 0...5, y 20...25.
    scrolled->setBounds({10, 10, 20, 20}); // shows its content from (10, 10) at its corner
    scrolled->addSublayer(layerAt({10, 10, 5, 5}, blue));
    root->addSublayer(scrolled);

    const auto image = rendered(*root);
    EXPECT_EQ(image->pixel(21, 6), UIKitTests::red);
    EXPECT_EQ(image->pixel(38, 14), UIKitTests::red);
    EXPECT_EQ(image->pixel(19, 6), UIKitTests::transparent);
    EXPECT_EQ(image->pixel(38, 16), UIKitTests::transparent);
    EXPECT_EQ(image->pixel(1, 21), UIKitTests::blue);
    EXPECT_EQ(image->pixel(4, 24), UIKitTests::blue);
    EXPECT_EQ(image->pixel(6, 26), UIKitTests::transparent);
}

TEST(CALayerRenderTests, LookHiddenOrderOpacityClippingAndBorder) {
    auto root = layerAt({0, 0, 40, 40}, nullptr);
    // Rounded, clipping, bordered: the child spills over the corner and is cut off there.
    auto card = layerAt({0, 0, 20, 20}, blue);
    card->setCornerRadius(8);
    card->setMasksToBounds(true);
    // The border lies inside the bounds, so on the right it covers x 18...20, where the sublayer
    // is too.
    card->setBorderWidth(2);
    card->setBorderColor(UIKit::CGColor::make(0, 1, 0, 1));
    card->addSublayer(layerAt({10, 10, 20, 20}, red));
    root->addSublayer(card);
    // Two overlapping halves of one translucent group: no double blending where they overlap.
    auto group = layerAt({20, 0, 20, 20}, nullptr);
    // Opacity applies to the finished group. Were each child blended at 0.5 by itself, the overlap
    // at x 25...35 would reach 1 - 0.5 * 0.5 = 0.75 instead of 0.5.
    group->setOpacity(0.5);
    group->addSublayer(layerAt({0, 0, 15, 20}, red));
    group->addSublayer(layerAt({5, 0, 15, 20}, red));
    root->addSublayer(group);
    // A higher zPosition draws later whatever the order; a hidden layer draws nothing.
    auto front = layerAt({0, 20, 20, 20}, blue);
    front->setZPosition(1);
    root->addSublayer(front);
    root->addSublayer(layerAt({0, 20, 20, 20}, red));
    auto hidden = layerAt({20, 20, 20, 20}, red);
    hidden->setHidden(true);
    root->addSublayer(hidden);

    const auto image = rendered(*root);
    EXPECT_EQ(image->pixel(0, 0), UIKitTests::transparent) << "rounded corner";
    EXPECT_EQ(image->pixel(5, 5), UIKitTests::blue);
    EXPECT_EQ(image->pixel(14, 14), UIKitTests::red) << "the sublayer inside the card";
    EXPECT_EQ(image->pixel(10, 0), UIKitTests::green) << "the border over the background";
    EXPECT_EQ(image->pixel(19, 10), UIKitTests::green) << "the border over the sublayer";
    EXPECT_EQ(image->pixel(21, 21), UIKitTests::transparent) << "clipped to the card, and hidden";
    EXPECT_TRUE(UIKitTests::near(image->pixel(22, 10), {255, 0, 0, 128}, 1));
    EXPECT_TRUE(UIKitTests::near(image->pixel(30, 10), {255, 0, 0, 128}, 1)) << "overlap blended once";
    EXPECT_EQ(image->pixel(10, 30), UIKitTests::blue);
}

TEST(CALayerRenderTests, AGradientLayerFillsItsBoundsAlongItsAxisUnderItsSublayers) {
    auto root = layerAt({0, 0, 40, 40}, nullptr);
    // Left to right, red until a quarter of the way, then to blue at three quarters.
    auto gradient = std::make_shared<UIKit::CAGradientLayer>();
    gradient->setFrame({0, 0, 40, 20});
    gradient->setBackgroundColor(UIKit::CGColor::make(0, 1, 0, 1));
    gradient->setColors(std::vector<UIKit::CGColorRef>{red, blue});
    // Over a width of 40 the stops fall at x 10 and x 30. The centre of pixel 19 is (19.5 - 10) /
    // 20 = 0.475 of the way, which gives about 134 red and 121 blue, within the tolerance of 8
    // around 128.
    gradient->setLocations(std::vector<double>{0.25, 0.75});
    gradient->setStartPoint({0, 0.5});
    gradient->setEndPoint({1, 0.5});
    gradient->addSublayer(layerAt({36, 16, 4, 4}, UIKit::CGColor::make(0, 1, 0, 1)));
    root->addSublayer(gradient);
    // Fading out downwards, over a white layer.
    root->addSublayer(layerAt({0, 20, 40, 20}, UIKit::CGColor::make(1, 1, 1, 1)));
    auto fade = std::make_shared<UIKit::CAGradientLayer>();
    fade->setFrame({0, 20, 40, 20});
    // With no locations and no axis set, the two colours sit at the ends of the default axis, top
    // to bottom. Row 29 is 9.5 / 20 = 0.475 of the way down, so white shows through at about 121.
    fade->setColors(std::vector<UIKit::CGColorRef>{UIKit::CGColor::make(0, 0, 0, 1), UIKit::CGColor::make(0, 0, 0, 0)});
    root->addSublayer(fade);

    const auto image = rendered(*root);
    EXPECT_EQ(image->pixel(2, 10), UIKitTests::red) << "before the first location";
    EXPECT_TRUE(UIKitTests::near(image->pixel(19, 10), {128, 0, 128, 255}, 8)) << "half way";
    EXPECT_EQ(image->pixel(33, 10), UIKitTests::blue) << "after the last location";
    EXPECT_EQ(image->pixel(37, 17), UIKitTests::green) << "a sublayer over the gradient";
    EXPECT_TRUE(UIKitTests::near(image->pixel(20, 20), UIKitTests::black, 8));
    EXPECT_TRUE(UIKitTests::near(image->pixel(20, 29), {128, 128, 128, 255}, 8)) << "half way down the fade";
    EXPECT_TRUE(UIKitTests::near(image->pixel(20, 39), UIKitTests::white, 8));
}

} // namespace
