/*
 * Checks image, colour and screen helpers by drawing real bitmaps and comparing their sizes,
 * scales, pixels and colour components. The image tests share a fixture that holds the main screen
 * at scale 2 and restores it afterwards, while most source pictures are made at scale 1, so a
 * result's scale tells where it came from. Pixels are sampled by point and compared with a small
 * tolerance. Colour blending is run under a system version on each side of 13, because the result
 * is dynamic only from there on. The rounding test sets the screen scale itself and puts it back.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIColor+Utils.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIImage+Utils.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIScreen+Ceil.hpp"

#include "Platform/Base/Testing/AssertionRecorder.hpp"
#include "Platform/Foundation/Testing/ScopedOperatingSystemVersion.hpp"
#include "Platform/UIKit/Drawing/CGImage.hpp"
#include "Platform/UIKit/Drawing/UIBezierPath.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"
#include "Platform/UIKit/Geometry/UIScreen.hpp"
#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string>

namespace {

using Pixel = UIKit::CGImage::Pixel;
using UIKit::UIColor;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Allows each channel to be off by a little, since drawing may round: with the default tolerance
// 253 passes for 255 and 252 does not.
bool near(const Pixel& actual, const Pixel& expected, int tolerance = 2) {
    auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    return close(actual.red, expected.red) && close(actual.green, expected.green) && close(actual.blue, expected.blue) &&
           close(actual.alpha, expected.alpha);
}

std::string describe(const Pixel& p) {
    return "rgba(" + std::to_string(p.red) + ", " + std::to_string(p.green) + ", " + std::to_string(p.blue) + ", " +
           std::to_string(p.alpha) + ")";
}

// The pixel under a point of the image.
Pixel pixelAt(const UIKit::UIImage& image, double x, double y) {
    // Points times scale, cut down to a whole pixel: at scale 2, point 4.5 reads pixel 9. The
    // image must have a bitmap and the point must lie inside it, so tests for empty images check
    // cgImage() instead.
    return image.cgImage()->pixel(static_cast<size_t>(x * image.scale()), static_cast<size_t>(y * image.scale()));
}

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel transparent{0, 0, 0, 0};

// A solid picture of the size in points, at scale 1.
UIKit::UIImageRef solid(CoreGraphics::CGSize size, const UIKit::UIColorRef& color) {
    UIKit::UIGraphicsImageRendererFormat format;
    // Without this the renderer would follow the screen, which the fixture sets to 2.
    format.scale = 1;
    return UIKit::UIGraphicsImageRenderer(size, format).image([&](UIKit::UIGraphicsImageRendererContext&) {
        // The fill colour belongs to the current context, so it has to be set before the rectangle
        // is filled.
        color->setFill();
        UIKit::UIRectFill({{0, 0}, size});
    });
}

class ImageHelpersTest : public testing::Test {
protected:
    void SetUp() override { UIKit::UIScreen::main().setScale(2); }
    void TearDown() override { UIKit::UIScreen::main().setScale(previousScale); }

    // Read while the fixture is being constructed, which is before SetUp changes the scale, so it
    // holds the value to restore.
    const double previousScale = UIKit::UIScreen::main().scale();
    const UIKit::UIColorRef redColor = UIColor::make(1, 0, 0, 1);
    const UIKit::UIColorRef blueColor = UIColor::make(0, 0, 1, 1);
};

TEST_F(ImageHelpersTest, ColorTilesAreTheTilePlusTwiceTheRadiusAtTheScreenScale) {
    // Radius 0 leaves the bare tile of 1 point, which is 2 pixels wide at the fixture's scale.
    const auto plain = TesselAppBase::makeUIImage(redColor, 0);
    EXPECT_EQ(plain->size(), (CoreGraphics::CGSize{1, 1}));
    EXPECT_EQ(plain->scale(), 2);
    EXPECT_EQ(plain->cgImage()->width(), 2u);
    EXPECT_TRUE(near(pixelAt(*plain, 0.5, 0.5), red));

    // The side is 1 + 2 * 4 = 9 points, leaving room for a corner of radius 4 at each end.
    const auto rounded = TesselAppBase::makeUIImage(redColor, 4);
    EXPECT_EQ(rounded->size(), (CoreGraphics::CGSize{9, 9}));
    EXPECT_TRUE(near(pixelAt(*rounded, 0, 0), transparent)) << "the corner is cut away";
    EXPECT_TRUE(near(pixelAt(*rounded, 4.5, 4.5), red));

    const auto resizable = TesselAppBase::UIImage::resizableImage(blueColor, 4);
    ASSERT_NE(resizable, nullptr);
    EXPECT_EQ(resizable->size(), (CoreGraphics::CGSize{9, 9}));
    // Caps of 4 on both sides take 8 of the 9 points, so the 1 point in the middle is what repeats
    // when the image is stretched.
    EXPECT_EQ(resizable->capInsets(), (UIKit::UIEdgeInsets{4, 4, 4, 4}));
    EXPECT_EQ(resizable->resizingMode(), UIKit::UIImage::ResizingMode::tile);
}

TEST_F(ImageHelpersTest, AnOutlineShowsAsAOnePointBorderOfTheOutlineColour) {
    // An outline width of 2 shows as 1 point, as with a stroke centred on the tile's edge whose
    // outer half falls off the canvas.
    const auto image = TesselAppBase::makeUIImage(redColor, {10, 10}, 0, blueColor, 2);
    ASSERT_EQ(image->size(), (CoreGraphics::CGSize{10, 10}));
    // Samples the middle of the outermost point on all four sides, at both ends and halfway along,
    // so the corners are covered too.
    for (double along : {0.5, 5.0, 9.5}) {
        for (auto [x, y] : {std::pair{0.5, along}, std::pair{9.5, along}, std::pair{along, 0.5}, std::pair{along, 9.5}}) {
            EXPECT_TRUE(near(pixelAt(*image, x, y), blue)) << x << "," << y << ": " << describe(pixelAt(*image, x, y));
        }
    }
    // The border ends at 1 and 9, so 1.5 and 8.5 are the first samples inside it and catch an
    // outline that is too thick.
    for (auto [x, y] : {std::pair{1.5, 5.0}, std::pair{8.5, 5.0}, std::pair{5.0, 1.5}, std::pair{5.0, 8.5}, std::pair{5.0, 5.0}}) {
        EXPECT_TRUE(near(pixelAt(*image, x, y), red)) << x << "," << y << ": " << describe(pixelAt(*image, x, y));
    }
}

TEST_F(ImageHelpersTest, AColourTileThatCannotBeDrawnIsEmptyAfterAnAssertion) {
    for (CoreGraphics::CGSize tile : {CoreGraphics::CGSize{-5, 3}, CoreGraphics::CGSize{nan, 1}}) {
        // Made anew for each tile and before the call, so the list holds just the messages of that
        // one attempt.
        Base::Testing::AssertionRecorder assertions;
        const auto image = TesselAppBase::makeUIImage(redColor, tile, 0);
        EXPECT_EQ(image->cgImage(), nullptr);
        EXPECT_EQ(image->size(), (CoreGraphics::CGSize{0, 0}));
#ifndef NDEBUG
        // Assertions are compiled out when NDEBUG is defined, so the message is expected in debug
        // builds alone, while the empty image is required in both.
        EXPECT_EQ(assertions.messages(), std::vector<std::string>{"Unable to render image from the provided color"});
#endif
    }
}

TEST_F(ImageHelpersTest, InsetPlacesTheImageInsideTransparentMargins) {
    const auto source = solid({10, 10}, redColor);
    // The order is top, left, bottom, right: the width is 10 + 3 + 5 = 18 and the height 10 + 2 +
    // 4 = 16.
    const auto image = TesselAppBase::inset(*source, {2, 3, 4, 5});
    EXPECT_EQ(image->size(), (CoreGraphics::CGSize{18, 16}));
    // The picture covers 3 to 13 across and 2 to 12 down. The four samples lie just inside and
    // just outside two opposite corners.
    EXPECT_TRUE(near(pixelAt(*image, 3, 2), red));
    EXPECT_TRUE(near(pixelAt(*image, 12.5, 11.5), red));
    EXPECT_TRUE(near(pixelAt(*image, 2.5, 1.5), transparent));
    EXPECT_TRUE(near(pixelAt(*image, 13.5, 12.5), transparent));

    // Negative insets crop; insets that leave nothing give the empty image.
    EXPECT_EQ(TesselAppBase::inset(*source, {-2, -2, 0, 0})->size(), (CoreGraphics::CGSize{8, 8}));
    // Taking 10 points off the top of a 10 point picture leaves a height of 0.
    EXPECT_EQ(TesselAppBase::inset(*source, {-10, 0, 0, 0})->cgImage(), nullptr);
}

TEST_F(ImageHelpersTest, AspectResizeKeepsTheRatioInsideTheFittingSize) {
    const auto source = solid({400, 200}, redColor);
    // The smaller ratio wins: 100 / 400 = 0.25 against 100 / 200 = 0.5, and 0.25 turns 400 by 200
    // into 100 by 50.
    const auto resized = TesselAppBase::scaleAspectResized(*source, {100, 100}, UIKit::UIImage::RenderingMode::alwaysTemplate);
    EXPECT_EQ(resized->size(), (CoreGraphics::CGSize{100, 50}));
    // The source has scale 1, so the 2 comes from the screen.
    EXPECT_EQ(resized->scale(), 2);
    EXPECT_EQ(resized->renderingMode(), UIKit::UIImage::RenderingMode::alwaysTemplate);
    EXPECT_TRUE(near(pixelAt(*resized, 99.5, 49.5), red));

    // Here the width limits again, 50 / 400 = 0.125, and the spare height is not padded: 200 *
    // 0.125 = 25.
    EXPECT_EQ(TesselAppBase::scaleAspectResized(*source, {50, 300}, UIKit::UIImage::RenderingMode::automatic)->size(),
              (CoreGraphics::CGSize{50, 25}));
}

TEST_F(ImageHelpersTest, AspectResizeToNoAreaGivesTheEmptyImage) {
    const auto source = solid({40, 20}, redColor);
    // Two negative sides multiply to a positive area, so each side has to be checked and not just
    // the product. NaN and infinity give no usable ratio.
    for (CoreGraphics::CGSize size : {CoreGraphics::CGSize{0, 0}, CoreGraphics::CGSize{0, 10}, CoreGraphics::CGSize{-10, -10},
                                      CoreGraphics::CGSize{nan, 10}, CoreGraphics::CGSize{infinity, infinity}}) {
        const auto resized = TesselAppBase::scaleAspectResized(*source, size, UIKit::UIImage::RenderingMode::automatic);
        EXPECT_EQ(resized->cgImage(), nullptr) << size.width << " x " << size.height;
        EXPECT_EQ(resized->size(), (CoreGraphics::CGSize{0, 0}));
    }
    // The source can be the empty one as well: it has no size to take a ratio from.
    const auto empty = UIKit::UIImage::make();
    EXPECT_EQ(TesselAppBase::scaleAspectResized(*empty, {10, 10}, UIKit::UIImage::RenderingMode::automatic)->cgImage(),
              nullptr);
}

TEST_F(ImageHelpersTest, RotationTurnsTheCanvasWithTheImage) {
    // Left half red, right half blue: a quarter turn clockwise puts red on top.
    UIKit::UIGraphicsImageRendererFormat format;
    format.scale = 1;
    const auto source = UIKit::UIGraphicsImageRenderer(CoreGraphics::CGSize{100, 50}, format)
                            .image([&](UIKit::UIGraphicsImageRendererContext&) {
                                redColor->setFill();
                                UIKit::UIRectFill({{0, 0}, {50, 50}});
                                blueColor->setFill();
                                UIKit::UIRectFill({{50, 0}, {50, 50}});
                            });
    const auto rotated = TesselAppBase::rotate(*source, std::numbers::pi / 2);
    // The sine and cosine of a quarter turn are not exact in floating point, so the rotated bounds
    // may come out up to a point larger.
    EXPECT_NEAR(rotated->size().width, 50, 1);
    EXPECT_NEAR(rotated->size().height, 100, 1);
    // Rotation keeps the scale of the source, unlike the aspect resize, which takes the screen's.
    EXPECT_EQ(rotated->scale(), 1);
    // Both samples sit in the middle of their half, well away from the seam at 50. A turn the
    // other way would swap the colours.
    EXPECT_TRUE(near(pixelAt(*rotated, 25, 25), red)) << describe(pixelAt(*rotated, 25, 25));
    EXPECT_TRUE(near(pixelAt(*rotated, 25, 75), blue)) << describe(pixelAt(*rotated, 25, 75));
}

TEST_F(ImageHelpersTest, RotatingAnEmptyImageOrByANonFiniteAngleGivesTheEmptyImage) {
    EXPECT_EQ(TesselAppBase::rotate(*UIKit::UIImage::make(), 1)->cgImage(), nullptr);
    EXPECT_EQ(TesselAppBase::rotate(*solid({10, 10}, redColor), nan)->cgImage(), nullptr);
}

TEST_F(ImageHelpersTest, NumberBadgeIsWhiteTextOnARoundedBackground) {
    const auto font = UIKit::UIFont::systemFont(14);
    const auto badge = TesselAppBase::UIImage::imageWithNumber("88", font, UIColor::make(0, 1, 0, 1), {40, 20});
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->size(), (CoreGraphics::CGSize{40, 20}));
    EXPECT_EQ(badge->scale(), 2);
    EXPECT_TRUE(near(pixelAt(*badge, 0, 0), transparent)) << "corners of radius 3";
    EXPECT_TRUE(near(pixelAt(*badge, 1, 10), green));
    EXPECT_TRUE(near(pixelAt(*badge, 39, 10), green));
    int white = 0;
    const auto& bitmap = *badge->cgImage();
    for (size_t y = 0; y < bitmap.height(); ++y)
        for (size_t x = 0; x < bitmap.width(); ++x) {
            const Pixel p = bitmap.pixel(x, y);
            // The green background has almost no red or blue, so asking for all three channels
            // picks out the digits and leaves the background uncounted.
            if (p.red > 200 && p.green > 200 && p.blue > 200) ++white;
        }
    // A low threshold keeps the check independent of the exact shapes of the font.
    EXPECT_GT(white, 10) << "the digits are drawn in white";
}

TEST_F(ImageHelpersTest, TextBadgesWithEmptyOrOverlongTextOrNoArea) {
    const auto font = UIKit::UIFont::systemFont(14);
    const auto greenColor = UIColor::make(0, 1, 0, 1);
    // Empty text is valid input and still yields a badge.
    const auto empty = TesselAppBase::UIImage::imageWithText("", font, UIColor::white(), greenColor, {30, 20}, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(near(pixelAt(*empty, 15, 10), green)) << "only the background";

    // Far wider than the badge: cut at the shape, centred, the canvas unchanged.
    const auto overlong =
        TesselAppBase::UIImage::imageWithText(std::string(400, 'W'), font, redColor, greenColor, {30, 20}, 4);
    ASSERT_NE(overlong, nullptr);
    EXPECT_EQ(overlong->size(), (CoreGraphics::CGSize{30, 20}));
    // Text this long would reach the corner, so a clear pixel there shows that the rounded shape
    // clips it.
    EXPECT_TRUE(near(pixelAt(*overlong, 0, 0), transparent));

    // A badge without area is a null pointer, not the empty image that the resize and rotation
    // helpers return, so callers must test for it.
    EXPECT_EQ(TesselAppBase::UIImage::imageWithText("1", font, redColor, greenColor, {0, 20}, 0), nullptr);
    // The overload that takes a path follows the same rule: a path with nothing in it encloses no
    // area.
    EXPECT_EQ(TesselAppBase::UIImage::imageWithText("1", UIKit::NSTextAlignment::left, font, redColor, greenColor,
                                                    *UIKit::UIBezierPath::make()),
              nullptr);
}

TEST(ColorHelpersTest, ComponentsOfFixedAndPatternColours) {
    const auto components = TesselAppBase::getRGBAComponents(*UIColor::make(0.2, 0.4, 0.6, 0.8));
    ASSERT_TRUE(components);
    EXPECT_DOUBLE_EQ(components->red, 0.2);
    EXPECT_DOUBLE_EQ(components->alpha, 0.8);
    // A pattern has no single set of components, so the result is empty and must be checked before
    // it is read.
    EXPECT_FALSE(TesselAppBase::getRGBAComponents(*UIColor::pattern(UIKit::UIImage::make())));
}

TEST(ColorHelpersTest, InterpolationClampsTheFraction) {
    const auto black = UIColor::make(0, 0, 0, 1);
    // Differs from black in every component, alpha included, so halfway all four must be 0.5.
    const auto clearWhite = UIColor::make(1, 1, 1, 0);
    struct Case {
        double fraction;
        TesselAppBase::RGBAComponents expected;
    };
    // Fractions below 0 act as 0 and those above 1 as 1. NaN gives the starting colour.
    const Case cases[] = {
        {-1, {0, 0, 0, 1}}, {0, {0, 0, 0, 1}}, {0.5, {0.5, 0.5, 0.5, 0.5}}, {1, {1, 1, 1, 0}}, {2, {1, 1, 1, 0}},
        {nan, {0, 0, 0, 1}},
    };
    // The blend is a fixed colour on 12 and a dynamic one on 17, yet the components must agree.
    for (int major : {12, 17}) {
        const Foundation::Testing::ScopedOperatingSystemVersion version({major, 0, 0});
        for (const Case& c : cases) {
            const auto blended = TesselAppBase::interpolateColor(black, clearWhite, c.fraction);
            EXPECT_EQ(blended->isDynamic(), major >= 13);
            const auto components = TesselAppBase::getRGBAComponents(*blended);
            ASSERT_TRUE(components);
            EXPECT_DOUBLE_EQ(components->red, c.expected.red) << "iOS " << major << " fraction " << c.fraction;
            EXPECT_DOUBLE_EQ(components->green, c.expected.green);
            EXPECT_DOUBLE_EQ(components->blue, c.expected.blue);
            EXPECT_DOUBLE_EQ(components->alpha, c.expected.alpha) << "iOS " << major << " fraction " << c.fraction;
        }
    }
}

TEST(ColorHelpersTest, DynamicBlendResolvesBothColoursForTheSameTraits) {
    const auto adaptive = UIColor::dynamic([](const UIKit::UITraitCollection& traits) {
        return traits.userInterfaceStyle == UIKit::UIUserInterfaceStyle::dark ? UIColor::make(1, 1, 1, 1)
                                                                               : UIColor::make(0, 0, 0, 1);
    });
    // The blend has to keep the adaptive colour unresolved: settling it here would give one answer
    // for both styles.
    const auto blended = TesselAppBase::interpolateColor(adaptive, UIColor::make(1, 1, 1, 1), 0.5);
    UIKit::UITraitCollection light;
    light.userInterfaceStyle = UIKit::UIUserInterfaceStyle::light;
    UIKit::UITraitCollection dark;
    dark.userInterfaceStyle = UIKit::UIUserInterfaceStyle::dark;
    // In light style the start is black, so halfway to white is 0.5. In dark style it is already
    // white and stays at 1.
    EXPECT_DOUBLE_EQ(TesselAppBase::getRGBAComponents(*blended->resolvedColor(light))->red, 0.5);
    EXPECT_DOUBLE_EQ(TesselAppBase::getRGBAComponents(*blended->resolvedColor(dark))->red, 1);
}

TEST(ColorHelpersTest, APatternColourIsKeptBelowOneAndGivesWayToTheTargetAtOne) {
    const auto pattern = UIColor::pattern(UIKit::UIImage::make());
    const auto target = UIColor::make(1, 0, 0, 1);
    UIKit::UITraitCollection traits;
    for (int major : {12, 17}) {
        const Foundation::Testing::ScopedOperatingSystemVersion version({major, 0, 0});
        // A pattern cannot be mixed, so the starting colour is kept whole right up to 0.99,
        // whichever of the two is the pattern.
        for (double fraction : {-1.0, 0.0, 0.99}) {
            EXPECT_EQ(TesselAppBase::interpolateColor(pattern, target, fraction)->resolvedColor(traits), pattern);
            EXPECT_EQ(TesselAppBase::interpolateColor(target, pattern, fraction)->resolvedColor(traits), target);
        }
        EXPECT_EQ(TesselAppBase::interpolateColor(pattern, target, 1)->resolvedColor(traits), target);
        // A fraction of 2 is clamped to 1, where the target takes over.
        EXPECT_EQ(TesselAppBase::interpolateColor(target, pattern, 2)->resolvedColor(traits), pattern);
    }
}

TEST(ScreenHelpersTest, LengthsRoundUpToThePixelGrid) {
    auto& screen = UIKit::UIScreen::main();
    const double previous = screen.scale();
    struct Case {
        double scale;
        double length;
        double expected;
    };
    // The length is scaled, rounded up and scaled back: 10.1 at scale 3 is 30.3, then 31, then 31
    // / 3. Rounding up moves -0.26 to 0, and a scale of 0 counts as 1.
    const Case cases[] = {
        {3, 10, 10}, {3, 10.1, 31.0 / 3}, {2, 0.26, 0.5}, {2, -0.26, 0}, {1, 4.2, 5}, {0, 0.26, 1},
    };
    for (const Case& c : cases) {
        screen.setScale(c.scale);
        EXPECT_DOUBLE_EQ(TesselAppBase::ceilForScreenScale(screen, c.length), c.expected)
            << "scale " << c.scale << " length " << c.length;
    }
    // The main screen is shared with the other tests. The loop uses EXPECT, which does not leave
    // the test on a mismatch, so this line is still reached.
    screen.setScale(previous);
}

} // namespace
