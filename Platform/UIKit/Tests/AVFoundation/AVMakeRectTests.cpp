/*
 * Checks the aspect-fit rectangle in two ways: a table of exact results, including degenerate
 * input, and a set of awkward ratios tested for staying within the bounds.
 */
#include "Platform/UIKit/AVFoundation/AVMakeRect.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

struct Case {
    const char* name;
    CGSize aspectRatio;
    CGRect bounds;
    CGRect expected;
};

TEST(AVMakeRectTests, FitsTheAspectRatioCentredInTheBounds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // For 400 by 200 in a 100 square, the smaller scale, 0.25, gives 100 by 50, and half the spare
    // height puts y at 25. The negative bounds become {50, 0, 50, 100} before fitting. A zero or
    // NaN aspect side expects an empty rectangle at the bounds' centre.
    const Case cases[] = {
        {"wide into square", {400, 200}, {0, 0, 100, 100}, {0, 25, 100, 50}},
        {"tall into square", {200, 400}, {0, 0, 100, 100}, {25, 0, 50, 100}},
        {"same ratio fills", {3, 2}, {0, 0, 300, 200}, {0, 0, 300, 200}},
        {"grows a small ratio", {1, 1}, {10, 20, 200, 100}, {60, 20, 100, 100}},
        {"negative bounds are standardized", {1, 1}, {100, 100, -50, -100}, {50, 25, 50, 50}},
        {"zero aspect side", {0, 5}, {0, 0, 100, 40}, {50, 20, 0, 0}},
        {"non-finite aspect", {nan, 5}, {0, 0, 100, 40}, {50, 20, 0, 0}},
        {"null bounds", {4, 3}, CGRect::null(), CGRect::zero()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CGRect r = AVFoundation::AVMakeRect(c.aspectRatio, c.bounds);
        EXPECT_DOUBLE_EQ(r.origin.x, c.expected.origin.x);
        EXPECT_DOUBLE_EQ(r.origin.y, c.expected.origin.y);
        EXPECT_DOUBLE_EQ(r.size.width, c.expected.size.width);
        EXPECT_DOUBLE_EQ(r.size.height, c.expected.size.height);
    }
}

TEST(AVMakeRectTests, NeverExceedsTheBoundsAndKeepsTheRatio) {
    // Ratios whose quotients are not exact in binary.
    const CGRect bounds{0, 0, 100, 100};
    for (const CGSize ratio : {CGSize{3, 7}, CGSize{7, 3}, CGSize{1, 3}, CGSize{1000, 999}}) {
        const CGRect r = AVFoundation::AVMakeRect(ratio, bounds);
        EXPECT_LE(r.size.width, 100);
        EXPECT_LE(r.size.height, 100);
        // One side must equal the bound exactly, without tolerance; only the ratio may carry
        // rounding error.
        EXPECT_TRUE(r.size.width == 100 || r.size.height == 100);
        EXPECT_NEAR(r.size.width / r.size.height, ratio.width / ratio.height, 1e-12);
    }
}

} // namespace
