/*
 * Draws a few shapes into small bitmap contexts and reads single pixels back, so that the expected
 * colours can be worked out by hand. Most tests take a transparent context from canvas, set some
 * state, fill or stroke, then compare the result of makeImage with the colours of the test support
 * header. Colours, line width, transform and clip hold for the calls that follow them, so the
 * order of calls inside a test is part of what it checks.
 */
#include "Platform/UIKit/Drawing/CGContext.hpp"

#include "Platform/UIKit/Tests/Drawing/DrawingTestSupport.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace UIKitTests;
using CoreGraphics::CGRect;
using UIKit::CGContext;
using UIKit::UIColor;

std::unique_ptr<CGContext> canvas(double width, double height, double scale = 1) {
    // The last argument asks for a context that is not opaque, so pixels nobody paints read back
    // as transparent.
    auto context = CGContext::makeBitmap({width, height}, scale, false);
    EXPECT_NE(context, nullptr);
    return context;
}

TEST(CGContextTests, FillsWithBlackUntilAColourIsSet) {
    auto context = canvas(2, 1);
    context->fill({0, 0, 1, 1});
    context->setFillColor(*UIKit::CGColor::make(0, 0, 1, 1));
    context->fill({1, 0, 1, 1});
    const auto image = context->makeImage();
    EXPECT_EQ(image->pixel(0, 0), black);
    EXPECT_EQ(image->pixel(1, 0), blue);
}

TEST(CGContextTests, SavedStateRestoresColoursLineWidthTransformAndClip) {
    auto context = canvas(4, 1);
    context->setFillColor(*UIColor::make(1, 0, 0, 1));
    context->setLineWidth(3);
    context->saveGState();
    context->setFillColor(*UIColor::make(0, 1, 0, 1));
    context->setLineWidth(7);
    context->translateBy(1, 0);
    // The clip is given in the moved space: after the shift by 1 it covers pixel 1 alone, while
    // the fill below would run from -9 to 11 and cover the whole canvas.
    context->clip({0, 0, 1, 1});
    context->fill({-10, 0, 20, 1});  // clipped to pixel 1
    context->restoreGState();
    context->restoreGState();  // unbalanced: ignored
    EXPECT_EQ(context->lineWidth(), 3);
    EXPECT_TRUE(context->userSpaceTransform().isIdentity());
    // This one fill shows that everything came back: a kept shift would move it to x = 4, off the
    // canvas, a kept clip would hide it, and a kept colour would make it green.
    context->fill({3, 0, 1, 1});
    const auto image = context->makeImage();
    EXPECT_EQ(image->pixel(0, 0), transparent);
    EXPECT_EQ(image->pixel(1, 0), green);
    EXPECT_EQ(image->pixel(2, 0), transparent);
    EXPECT_EQ(image->pixel(3, 0), red);
}

TEST(CGContextTests, DynamicColourResolvesWithTheCurrentTraitsWhenSet) {
    const auto dynamic = UIColor::dynamic([](const UIKit::UITraitCollection& traits) {
        return traits.userInterfaceStyle == UIKit::UIUserInterfaceStyle::dark ? UIColor::white() : UIColor::black();
    });
    auto context = canvas(2, 1);
    {
        ScopedCurrentTraits dark({.userInterfaceStyle = UIKit::UIUserInterfaceStyle::dark});
        // The colour is resolved here, not at the fill: the dark traits are gone when the first
        // fill runs, yet pixel 0 must be white.
        context->setFillColor(*dynamic);
    }
    context->fill({0, 0, 1, 1});
    // The same object set again outside the dark scope resolves to black, so the context keeps the
    // resolved colour and not the dynamic one.
    context->setFillColor(*dynamic);
    context->fill({1, 0, 1, 1});
    const auto image = context->makeImage();
    EXPECT_EQ(image->pixel(0, 0), white);
    EXPECT_EQ(image->pixel(1, 0), black);
}

TEST(CGContextTests, TranslucentFillBlendsOverWhatIsThere) {
    auto context = canvas(2, 1);
    context->setFillColor(*UIColor::make(1, 0, 0, 0.5));
    context->fill({0, 0, 2, 1});
    context->setFillColor(*UIColor::make(0, 0, 1, 1));
    context->fill({1, 0, 1, 1});
    context->setFillColor(*UIColor::make(1, 1, 1, 0.5));
    context->fill({1, 0, 1, 1});
    const auto image = context->makeImage();
    // Half of 255 is 127.5, so alpha comes out near 128. Red stays 255 because pixel() gives
    // straight components, not ones multiplied by alpha.
    EXPECT_TRUE(near(image->pixel(0, 0), {255, 0, 0, 128}, 1));
    // The opaque blue hides the red below it. Half white over it gives 0.5 * 255, about 128, for
    // red and green, while blue and alpha stay 255.
    EXPECT_TRUE(near(image->pixel(1, 0), {128, 128, 255, 255}, 1));
}

TEST(CGContextTests, PatternColourTilesItsImageFromTheUserSpaceOrigin) {
    // A 2 x 1 point pattern at scale 2: a red and a blue point, each 2 x 2 pixels.
    const auto tile = imageFromPixels(4, 2, {red, red, blue, blue, red, red, blue, blue}, 2);
    auto context = canvas(6, 1);
    context->setFillColor(*UIColor::pattern(tile));
    // The canvas has scale 1, so each 2 x 2 pixel block of the tile shrinks to one canvas pixel
    // and the four pixels alternate red and blue.
    context->fill({0, 0, 4, 1});
    context->translateBy(5, 0);
    context->fill({0, 0, 1, 1});  // the pattern starts again at the moved origin
    const auto image = context->makeImage();
    // Pixel 5 tells the two origins apart: counted from the first origin it would be blue, counted
    // from the moved one it is red.
    const Pixel expected[] = {red, blue, red, blue, transparent, red};
    for (std::size_t x = 0; x < 6; ++x) EXPECT_EQ(image->pixel(x, 0), expected[x]) << x;
}

TEST(CGContextTests, StrokeAndClearRectangles) {
    auto context = canvas(6, 6);
    context->setFillColor(*UIColor::make(0, 1, 0, 1));
    context->fill({0, 0, 6, 6});
    context->clear({2, 2, 2, 2});
    context->setStrokeColor(*UIColor::make(0, 0, 1, 1));
    context->setLineWidth(2);
    // A width of 2 centred on the edge at 1 covers 0 to 2, and on the edge at 5 covers 4 to 6. The
    // ring therefore ends just where the cleared square from 2 to 4 begins.
    context->stroke({1, 1, 4, 4});
    const auto image = context->makeImage();
    EXPECT_EQ(image->pixel(0, 0), blue);
    EXPECT_EQ(image->pixel(1, 3), blue);
    EXPECT_EQ(image->pixel(2, 2), transparent);
    EXPECT_EQ(image->pixel(3, 3), transparent);
    // A negative width is stored as 0.
    context->setLineWidth(-1);
    EXPECT_EQ(context->lineWidth(), 0);
}

TEST(CGContextTests, TransformsMapUserSpaceToPoints) {
    auto context = canvas(10, 10, 3);
    context->translateBy(2, 3);
    context->scaleBy(2, 2);
    const auto t = context->userSpaceTransform();
    // The scale acts first and the shift second: (1 * 2 + 2, 1 * 2 + 3) is (4, 5). The canvas
    // scale of 3 takes no part in this transform.
    EXPECT_EQ((CoreGraphics::CGPoint{1, 1}.applying(t)), (CoreGraphics::CGPoint{4, 5}));
    context->concatenate(CoreGraphics::CGAffineTransform::makeScale(0, 0));  // singular: ignored
    EXPECT_EQ(context->userSpaceTransform(), t);
}

TEST(CGContextTests, QuarterTurnAboutTheCentreTurnsAnImageClockwise) {
    // A 4 x 2 image, left half red and right half blue, drawn rotated into a 2 x 4 canvas as an
    // image rotation does: origin to the centre, rotate, draw centred.
    const auto image = imageFromPixels(4, 2, {red, red, blue, blue, red, red, blue, blue});
    const CGRect turned = CGRect{0, 0, 4, 2}.applying(CoreGraphics::CGAffineTransform::makeRotation(std::numbers::pi / 2));
    // The cosine of a quarter turn is not exactly 0 in a double, so the sides are compared with a
    // tolerance.
    EXPECT_NEAR(turned.size.width, 2, 1e-12);
    EXPECT_NEAR(turned.size.height, 4, 1e-12);
    auto context = canvas(2, 4);
    context->translateBy(1, 2);
    // With y pointing down, this turn sends (x, y) to (-y, x). The image's left end at x = -2
    // lands at y = -2 from the centre, the top row, so red comes out on top.
    context->rotate(std::numbers::pi / 2);
    image->draw(*context, {-2, -1, 4, 2});
    const auto result = context->makeImage();
    EXPECT_TRUE(near(result->pixel(0, 0), red, 2));
    EXPECT_TRUE(near(result->pixel(1, 1), red, 2));
    EXPECT_TRUE(near(result->pixel(0, 3), blue, 2));
    EXPECT_TRUE(near(result->pixel(1, 2), blue, 2));
}

TEST(CGContextTests, RefusesSizesItCannotDraw) {
    // Zero, NaN or too large sizes give a null context, as does a scale of 0. The large case would
    // need 400 million pixels.
    EXPECT_EQ(CGContext::makeBitmap({0, 1}, 1, false), nullptr);
    EXPECT_EQ(CGContext::makeBitmap({1, 1}, 0, false), nullptr);
    EXPECT_EQ(CGContext::makeBitmap({1, NAN}, 1, false), nullptr);
    EXPECT_EQ(CGContext::makeBitmap({20000, 20000}, 1, false), nullptr);  // over the memory cap
    EXPECT_NE(CGContext::makeBitmap({0.01, 0.01}, 1, false), nullptr);    // still one pixel
}

} // namespace
