/*
 * Checks paths in two ways: by their bounds and elements, and by drawing them and reading the
 * pixels. The draw helper runs the actions while its renderer's context is current, so a path's
 * fill, stroke and addClip need no context argument. In the results red means filled, black
 * stroked and transparent untouched. Rounded shapes are compared with a distance formula, which
 * gives the expected outline without using the path's own curves.
 */
#include "Platform/UIKit/Drawing/UIBezierPath.hpp"

#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/Tests/Drawing/DrawingTestSupport.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace UIKitTests;
using CoreGraphics::CGRect;
using UIKit::UIBezierPath;
using UIKit::UIColor;
using UIKit::UIRectCorner;

// Draws at scale 1 on a transparent canvas, red fill and black stroke.
UIKit::UIImageRef draw(CoreGraphics::CGSize size, const std::function<void()>& actions) {
    return UIKit::UIGraphicsImageRenderer(size, {1, false}).image([&](UIKit::UIGraphicsImageRendererContext& context) {
        // Both colours are set before the actions run, on the context that is current for them, so
        // a bare fill() comes out red and a bare stroke() black.
        context.cgContext().setFillColor(*UIColor::make(1, 0, 0, 1));
        context.cgContext().setStrokeColor(*UIColor::black());
        actions();
    });
}

// Signed distance from a point to a rounded rectangle (negative inside).
double distanceToRoundedRect(double x, double y, const CGRect& rect, double radius) {
    // Measures how far the point lies beyond the inner rectangle whose corners are the centres of
    // the corner arcs. For {5, 5, 30, 20} and radius 8 its half sides are 7 and 2, so the point
    // (5.5, 5.5) gives 7.5 both ways, a hypotenuse of 10.6 and a distance of 2.6 outside.
    const double qx = std::abs(x - rect.midX()) - (rect.size.width / 2 - radius);
    const double qy = std::abs(y - rect.midY()) - (rect.size.height / 2 - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    // Within the inner rectangle the first term is 0 and the second picks the nearest side. The
    // centre of the same shape gives max(-7, -2) - 8 = -10, half its height.
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

TEST(UIBezierPathTests, BoundsCoverEveryPointAndAreNullWhenEmpty) {
    EXPECT_TRUE(UIBezierPath::make()->bounds().isNull());
    EXPECT_TRUE(UIBezierPath::make()->isEmpty());
    EXPECT_EQ(UIBezierPath::make(CGRect{1, 2, 3, 4})->bounds(), (CGRect{1, 2, 3, 4}));
    // Negative sides are turned round: from 4 back to 1 and from 6 back to 2 is the same rectangle
    // as the one above.
    EXPECT_EQ(UIBezierPath::make(CGRect{4, 6, -3, -4})->bounds(), (CGRect{1, 2, 3, 4}));
    EXPECT_EQ(UIBezierPath::makeRoundedRect({0, 0, 40, 20}, 6)->bounds(), (CGRect{0, 0, 40, 20}));
    EXPECT_EQ(UIBezierPath::makeRoundedRect({0, 0, 40, 20}, UIRectCorner::topLeft(), {5, 5})->bounds(),
              (CGRect{0, 0, 40, 20}));

    auto path = UIBezierPath::make();
    path->addLineTo({5, 5});  // no current point: starts the path there
    path->addCurveTo({10, 5}, {6, -3}, {9, 12});
    EXPECT_EQ(path->elements().front().type, UIBezierPath::ElementType::moveToPoint);
    // All the points given count, control points too: x runs from 5 to 10 and y from -3 to 12,
    // although the curve itself does not reach that high or low.
    EXPECT_EQ(path->bounds(), (CGRect{5, -3, 5, 15}));

    // The path is changed in place, control points included, so its bounds move by (1, 1) and keep
    // their size.
    path->apply(CoreGraphics::CGAffineTransform::makeTranslation(1, 1));
    EXPECT_EQ(path->bounds(), (CGRect{6, -2, 5, 15}));
}

TEST(UIBezierPathTests, RoundedRectangleFillsExactlyItsShapePixelByPixel) {
    const CGRect rect{5, 5, 30, 20};
    const double radius = 8;
    const auto image = draw({40, 30}, [&] { UIBezierPath::makeRoundedRect(rect, radius)->fill(); });
    const UIKit::CGImage& pixels = *image->cgImage();
    int inside = 0, outside = 0;
    for (std::size_t y = 0; y < pixels.height(); ++y) {
        for (std::size_t x = 0; x < pixels.width(); ++x) {
            // The half steps sample the centre of the pixel.
            const double d = distanceToRoundedRect(x + 0.5, y + 0.5, rect, radius);
            const Pixel p = pixels.pixel(x, y);
            // Pixels wholly inside are red, wholly outside untouched; the edge's pixels in between
            // are partly covered, more the further in they lie.
            if (d < -0.75) {
                ++inside;
                EXPECT_EQ(p, red) << x << ", " << y;
            } else if (d > 0.75) {
                ++outside;
                EXPECT_EQ(p, transparent) << x << ", " << y;
            } else {
                // Coverage is estimated as 0.5 - d: a centre on the outline is half covered, one
                // half a pixel inside fully. Slanted and curved edges differ a little from this,
                // hence the wide tolerance.
                EXPECT_NEAR(p.alpha / 255.0, std::clamp(0.5 - d, 0.0, 1.0), 0.2) << x << ", " << y;
            }
        }
    }
    // Without these counts the loop could pass with hardly a pixel in the strict branches. The
    // shape covers about 545 of the 1200 pixels.
    EXPECT_GT(inside, 400);
    EXPECT_GT(outside, 500);
    // The straight edges lie on the pixel grid, so they are sharp; the corners are cut.
    EXPECT_EQ(pixels.pixel(20, 5), red);
    EXPECT_EQ(pixels.pixel(20, 4), transparent);
    // The rectangle ends at x = 35 and y = 25, so column 34 and row 24 are the last it covers.
    EXPECT_EQ(pixels.pixel(34, 15), red);
    EXPECT_EQ(pixels.pixel(35, 15), transparent);
    EXPECT_EQ(pixels.pixel(5, 5), transparent);
    EXPECT_EQ(pixels.pixel(34, 24), transparent);
}

TEST(UIBezierPathTests, RadiusIsClampedToHalfTheShorterSide) {
    // A radius larger than the shape makes a capsule: the ends are half circles of radius 10.
    const CGRect rect{0, 0, 40, 20};
    const auto image = draw({40, 20}, [&] { UIBezierPath::makeRoundedRect(rect, 100)->fill(); });
    for (std::size_t y = 0; y < 20; ++y) {
        for (std::size_t x = 0; x < 40; ++x) {
            // The expected shape uses 10, half the height of 20, and not the 100 that was asked
            // for. Pixels near the outline are left unchecked here.
            const double d = distanceToRoundedRect(x + 0.5, y + 0.5, rect, 10);
            if (d < -0.75) {
                EXPECT_EQ(image->cgImage()->pixel(x, y), red) << x << ", " << y;
            } else if (d > 0.75) {
                EXPECT_EQ(image->cgImage()->pixel(x, y), transparent) << x << ", " << y;
            }
        }
    }
}

TEST(UIBezierPathTests, OnlyTheChosenCornersAreRounded) {
    const auto image = draw({20, 20}, [] {
        UIBezierPath::makeRoundedRect({0, 0, 20, 20}, UIRectCorner::topLeft() | UIRectCorner::bottomRight(), {8, 8})
            ->fill();
    });
    const UIKit::CGImage& pixels = *image->cgImage();
    // The centre of this pixel is 10.6 from the arc's centre at (8, 8), well beyond the radius of
    // 8.
    EXPECT_EQ(pixels.pixel(0, 0), transparent);
    EXPECT_EQ(pixels.pixel(19, 19), transparent);
    EXPECT_EQ(pixels.pixel(19, 0), red);
    EXPECT_EQ(pixels.pixel(0, 19), red);
    EXPECT_EQ(pixels.pixel(10, 10), red);

    // With no corner chosen the radii have no effect and the corner pixel stays filled.
    const auto square = draw({4, 4}, [] { UIBezierPath::makeRoundedRect({0, 0, 4, 4}, UIRectCorner(), {2, 2})->fill(); });
    EXPECT_EQ(square->cgImage()->pixel(0, 0), red);
}

TEST(UIBezierPathTests, StrokeIsCentredOnThePathWithItsLineWidth) {
    const auto image = draw({20, 20}, [] {
        // The left edge at x = 5 with a width of 2 covers 4 to 6, so columns 4 and 5 are black and
        // their neighbours 3 and 6 untouched. Stroking leaves the middle empty.
        auto path = UIBezierPath::make(CGRect{5, 5, 10, 10});
        path->setLineWidth(2);
        path->stroke();
    });
    const UIKit::CGImage& pixels = *image->cgImage();
    EXPECT_EQ(pixels.pixel(3, 10), transparent);
    EXPECT_EQ(pixels.pixel(4, 10), black);
    EXPECT_EQ(pixels.pixel(5, 10), black);
    EXPECT_EQ(pixels.pixel(6, 10), transparent);
    EXPECT_EQ(pixels.pixel(10, 10), transparent);
    // Mitred corners are square.
    EXPECT_EQ(pixels.pixel(4, 4), black);
    EXPECT_EQ(pixels.pixel(15, 15), black);
}

TEST(UIBezierPathTests, FillAfterStrokeLeavesTheOuterHalfOfTheOutline) {
    // A 10 x 10 tile with a 2-point outline: the shape is inset by half the outline, stroked,
    // then filled, so a 1-point border of the outline colour remains.
    const auto image = draw({10, 10}, [] {
        auto path = UIBezierPath::makeRoundedRect(CGRect{0, 0, 10, 10}.insetBy(1, 1), 0);
        path->setLineWidth(2);
        path->stroke();
        // The stroke covers 0 to 2 on the left, and the fill, starting at 1, paints over its inner
        // half. In the other order the border would be 2 points wide.
        path->fill();
    });
    const UIKit::CGImage& pixels = *image->cgImage();
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(pixels.pixel(i, 0), black);
        EXPECT_EQ(pixels.pixel(0, i), black);
        EXPECT_EQ(pixels.pixel(i, 9), black);
        EXPECT_EQ(pixels.pixel(9, i), black);
    }
    for (std::size_t y = 1; y < 9; ++y) {
        for (std::size_t x = 1; x < 9; ++x) EXPECT_EQ(pixels.pixel(x, y), red) << x << ", " << y;
    }
}

TEST(UIBezierPathTests, AddClipLimitsLaterDrawingUntilTheStateIsRestored) {
    const auto image = draw({10, 10}, [] {
        UIKit::CGContext& context = *UIKit::UIGraphicsGetCurrentContext();
        // The clip is dropped again by restoring the state saved here.
        context.saveGState();
        UIBezierPath::make(CGRect{0, 0, 5, 10})->addClip();
        // The rectangle spans the full width, so the transparent pixel at (7, 2) can only come
        // from the clip.
        context.fill({0, 0, 10, 5});
        context.restoreGState();
        context.fill({0, 5, 10, 5});
    });
    const UIKit::CGImage& pixels = *image->cgImage();
    EXPECT_EQ(pixels.pixel(2, 2), red);
    EXPECT_EQ(pixels.pixel(7, 2), transparent);
    EXPECT_EQ(pixels.pixel(7, 7), red);
}

TEST(UIBezierPathTests, DrawingWithoutAContextDoesNothing) {
    // A context left over by another test would give the calls below something to draw into, so
    // the test stops at once if there is one.
    ASSERT_EQ(UIKit::UIGraphicsGetCurrentContext(), nullptr);
    auto path = UIBezierPath::make(CGRect{0, 0, 1, 1});
    path->fill();
    path->stroke();
    path->addClip();
    // There is no result to compare: the test passes when the three calls return.
    SUCCEED();
}

} // namespace
