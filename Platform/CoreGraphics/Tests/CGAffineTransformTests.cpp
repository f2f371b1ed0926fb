/*
 * Checks transforms against hand-worked points, rectangles and sizes, mostly through tables whose
 * row name SCOPED_TRACE prints on failure. Results that pass through sine and cosine are compared
 * within 1e-9, because the cosine of a quarter turn comes out close to zero but not exactly zero.
 * The order in which steps combine is the main rule held here, since swapping two steps changes
 * the result.
 */
#include "Platform/CoreGraphics/CGAffineTransform.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using CoreGraphics::CGAffineTransform;
using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

constexpr double quarterTurn = std::numbers::pi / 2;

void expectNear(CGPoint actual, CGPoint expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// Compares the stored fields, not the areas as CGRect's own equality does, so an expected
// rectangle must be written with a non-negative width and height, the form applying() returns.
void expectNear(const CGRect& actual, const CGRect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-9);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-9);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-9);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-9);
}

TEST(CGAffineTransformTests, AppliesToPoints) {
    const auto translation = CGAffineTransform::makeTranslation(10, -5);
    const auto scale = CGAffineTransform::makeScale(2, 3);
    struct Case {
        const char* name;
        CGAffineTransform transform;
        CGPoint point;
        CGPoint expected;
    };
    // Scale then translate takes (1, 1) to (2, 3) and on to (12, -2); the reverse order goes
    // through (11, -4) to (22, -12). In the "rotated" row the turn comes first, (1, 0) to (0, 1),
    // and the translation then gives (10, -4).
    const Case cases[] = {
        {"identity", CGAffineTransform::identity(), {3, 4}, {3, 4}},
        {"translation", translation, {3, 4}, {13, -1}},
        {"scale", scale, {3, 4}, {6, 12}},
        {"rotation", CGAffineTransform::makeRotation(quarterTurn), {1, 0}, {0, 1}},
        {"half turn", CGAffineTransform::makeRotation(std::numbers::pi), {1, 2}, {-1, -2}},
        // concatenating: this transform first, then the argument.
        {"scale then translate", scale.concatenating(translation), {1, 1}, {12, -2}},
        {"translate then scale", translation.concatenating(scale), {1, 1}, {22, -12}},
        // translatedBy / scaledBy / rotated: the new step first, then the receiver.
        {"translatedBy", scale.translatedBy(1, 1), {0, 0}, {2, 3}},
        {"scaledBy", translation.scaledBy(2, 2), {1, 1}, {12, -3}},
        {"rotated", translation.rotated(quarterTurn), {1, 0}, {10, -4}},
        {"inverted", scale.concatenating(translation).inverted(), {12, -2}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectNear(c.point.applying(c.transform), c.expected);
    }
}

TEST(CGAffineTransformTests, InvertingRoundTripsAndSingularTransformsStayAsTheyAre) {
    // The negative y scale makes the determinant 2 * -0.5 = -1, so the round trip also covers a
    // transform that mirrors.
    const auto transform =
        CGAffineTransform::makeRotation(0.7).concatenating(CGAffineTransform::makeScale(2, -0.5)).translatedBy(3, 4);
    const auto roundTrip = transform.concatenating(transform.inverted());
    expectNear(CGPoint{5, -7}.applying(roundTrip), CGPoint{5, -7});
    // A zero x scale gives a determinant of 0, the case where inverted() returns its receiver
    // instead of dividing.
    const auto singular = CGAffineTransform::makeScale(0, 1);
    EXPECT_EQ(singular.inverted(), singular);
    EXPECT_TRUE(CGAffineTransform::identity().isIdentity());
    EXPECT_FALSE(CGAffineTransform::makeTranslation(0, 1).isIdentity());
    static_assert(CGAffineTransform::makeTranslation(1, 2).concatenating(CGAffineTransform::makeTranslation(3, 4)) ==
                  CGAffineTransform::makeTranslation(4, 6));
}

TEST(CGAffineTransformTests, AppliesToRectsAsTheBoundingBoxOfTheCorners) {
    struct Case {
        const char* name;
        CGAffineTransform transform;
        CGRect rect;
        CGRect expected;
    };
    // The mirror maps the x range 1 to 4 onto -4 to -1, so the left edge becomes -4 and the width
    // stays 3. The eighth turn sends (2, 2) to (0, 2√2) and the two side corners to x = ±√2, which
    // gives a box 2√2 wide and high. The negative size covers 1 to 3 and moves to 2 to 4.
    const Case cases[] = {
        {"identity", CGAffineTransform::identity(), CGRect(1, 2, 3, 4), CGRect(1, 2, 3, 4)},
        {"translation", CGAffineTransform::makeTranslation(5, 5), CGRect(1, 2, 3, 4), CGRect(6, 7, 3, 4)},
        {"scale", CGAffineTransform::makeScale(2, 0.5), CGRect(1, 2, 3, 4), CGRect(2, 1, 6, 2)},
        {"mirror", CGAffineTransform::makeScale(-1, 1), CGRect(1, 2, 3, 4), CGRect(-4, 2, 3, 4)},
        {"quarter turn", CGAffineTransform::makeRotation(quarterTurn), CGRect(0, 0, 100, 50), CGRect(-50, 0, 50, 100)},
        {"eighth turn", CGAffineTransform::makeRotation(quarterTurn / 2), CGRect(0, 0, 2, 2),
         CGRect(-std::sqrt(2.0), 0, 2 * std::sqrt(2.0), 2 * std::sqrt(2.0))},
        {"negative size", CGAffineTransform::makeTranslation(1, 1), CGRect(3, 3, -2, -2), CGRect(2, 2, 2, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectNear(c.rect.applying(c.transform), c.expected);
    }
    // Multiplying the infinite origin by the zero entries of the matrix would give NaN, so null
    // has to pass through without arithmetic.
    EXPECT_TRUE(CGRect::null().applying(CGAffineTransform::makeScale(2, 2)).isNull());
}

TEST(CGAffineTransformTests, AppliesToSizesWithoutTranslation) {
    EXPECT_EQ((CGSize{3, 4}).applying(CGAffineTransform::makeTranslation(10, 10)), (CGSize{3, 4}));
    EXPECT_EQ((CGSize{3, 4}).applying(CGAffineTransform::makeScale(-2, 2)), (CGSize{-6, 8}));
    // The width is 50 times minus the sine, so it stays -50; the bounding box of a rectangle of
    // this size would report 50.
    const CGSize turned = CGSize{100, 50}.applying(CGAffineTransform::makeRotation(quarterTurn));
    EXPECT_NEAR(turned.width, -50, 1e-9);
    EXPECT_NEAR(turned.height, 100, 1e-9);
}

} // namespace
