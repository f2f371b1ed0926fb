/*
 * Works rectangles through containment, edges, insets, rounding, unions and intersections, mostly
 * from tables whose loop traces the current row. Two rules run through the cases: a rectangle
 * written with negative sizes must behave as the same area written with positive ones, and null
 * must stay distinct from a rectangle that is merely empty. The null rectangle gives null back
 * from insets, offsets and rounding, yet leaves the other operand of a union as it was.
 */
#include "Platform/CoreGraphics/CGRect.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace CoreGraphics {
// Readable failures.
void PrintTo(const CGRect& rect, std::ostream* out) {
    *out << "(" << rect.origin.x << ", " << rect.origin.y << ", " << rect.size.width << ", " << rect.size.height << ")";
}
// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads must stay in the
// namespace of the types they print.
void PrintTo(const CGPoint& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
} // namespace CoreGraphics

namespace {

using CoreGraphics::CGPoint;
using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

TEST(CGRectTests, ContainsTheLeftAndTopEdgesButNotTheRightAndBottom) {
    const CGRect rect(10, 20, 30, 40);
    struct Case {
        CGPoint point;
        bool inside;
    };
    // The rectangle spans 10 to 40 across and 20 to 60 down, so (10, 59.999) is inside while (30,
    // 60), on the bottom edge, is outside.
    const Case cases[] = {
        {{10, 20}, true},        {{10, 59.999}, true}, {{39.999, 20}, true}, {{25, 40}, true},
        {{40, 30}, false},       {{30, 60}, false},    {{40, 60}, false},    {{9.999, 30}, false},
        {{20, 19.999}, false},   {{-10, -20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.point));
        EXPECT_EQ(rect.contains(c.point), c.inside);
        // The same area written with negative sizes.
        EXPECT_EQ(CGRect(40, 60, -30, -40).contains(c.point), c.inside);
    }
    // With zero width minX() and maxX() are both 5, and no x is at least 5 and also below 5, so
    // not even the origin is contained.
    EXPECT_FALSE(CGRect(5, 5, 0, 10).contains(CGPoint{5, 5}));
    EXPECT_FALSE(CGRect::null().contains(CGPoint{0, 0}));
}

TEST(CGRectTests, MinMidMaxAndSizeReadTheStandardizedRectangle) {
    struct Case {
        CGRect rect;
        double minX, midX, maxX, minY, midY, maxY, width, height;
    };
    // The first two rows describe one area from opposite corners and must read alike: the middle
    // is 10 + 30 / 2 = 25 from the left and 40 - 30 / 2 = 25 from the right.
    const Case cases[] = {
        {CGRect(10, 20, 30, 40), 10, 25, 40, 20, 40, 60, 30, 40},
        {CGRect(40, 60, -30, -40), 10, 25, 40, 20, 40, 60, 30, 40},
        {CGRect::zero(), 0, 0, 0, 0, 0, 0, 0, 0},
        {CGRect(-5, -2, 10, 4), -5, 0, 5, -2, 0, 2, 10, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.rect));
        EXPECT_EQ(c.rect.minX(), c.minX);
        EXPECT_EQ(c.rect.midX(), c.midX);
        EXPECT_EQ(c.rect.maxX(), c.maxX);
        EXPECT_EQ(c.rect.minY(), c.minY);
        EXPECT_EQ(c.rect.midY(), c.midY);
        EXPECT_EQ(c.rect.maxY(), c.maxY);
        EXPECT_EQ(c.rect.width(), c.width);
        EXPECT_EQ(c.rect.height(), c.height);
    }
    // Equality of rectangles standardizes both sides, so only the stored origin shows that
    // standardized() moved the corner from (40, 60) to (10, 20).
    static_assert(CGRect(40, 60, -30, -40).standardized().origin == CGPoint{10, 20});
    static_assert(CGRect(40, 60, -30, -40) == CGRect(10, 20, 30, 40));
    static_assert(CGRect(0, 0, 1, 1) != CGRect(0, 0, 1, 2));
}

TEST(CGRectTests, InsetOffsetAndIntegral) {
    struct Case {
        const char* name;
        CGRect result;
        CGRect expected;
    };
    // An inset of 5 leaves a width of 10 - 2 * 5 = 0, which is still a rectangle; 6 leaves -2 and
    // so gives null. In "integral negative" the edges -0.5 to 2.1 and 1.2 to 1.5 widen to -1 to 3
    // and 1 to 2. The negative size covers 1.5 to 2.5 and widens to 1 to 3.
    const Case cases[] = {
        {"inset", CGRect(0, 0, 10, 10).insetBy(2, 3), CGRect(2, 3, 6, 4)},
        {"inset to zero width", CGRect(0, 0, 10, 10).insetBy(5, 0), CGRect(5, 0, 0, 10)},
        {"inset past the middle", CGRect(0, 0, 10, 10).insetBy(6, 0), CGRect::null()},
        {"negative inset grows", CGRect(0, 0, 10, 10).insetBy(-1, -2), CGRect(-1, -2, 12, 14)},
        {"inset of a negative size", CGRect(10, 10, -10, -10).insetBy(1, 1), CGRect(1, 1, 8, 8)},
        {"inset of null", CGRect::null().insetBy(1, 1), CGRect::null()},
        {"offset", CGRect(1, 2, 3, 4).offsetBy(-1, 10), CGRect(0, 12, 3, 4)},
        {"offset of null", CGRect::null().offsetBy(1, 1), CGRect::null()},
        {"integral", CGRect(0.5, 0.5, 1, 1).integral(), CGRect(0, 0, 2, 2)},
        {"integral negative", CGRect(-0.5, 1.2, 2.6, 0.3).integral(), CGRect(-1, 1, 4, 1)},
        {"integral whole", CGRect(1, 2, 3, 4).integral(), CGRect(1, 2, 3, 4)},
        {"integral of negative size", CGRect(2.5, 2.5, -1, -1).integral(), CGRect(1, 1, 2, 2)},
        {"integral of null", CGRect::null().integral(), CGRect::null()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Null standardizes to one fixed value, and infinity equals infinity, so the null rows can
        // be compared like the others.
        EXPECT_EQ(c.result, c.expected);
        EXPECT_EQ(c.result.isNull(), c.expected.isNull());
    }
}

TEST(CGRectTests, UnionAndIntersection) {
    struct Case {
        const char* name;
        CGRect a;
        CGRect b;
        CGRect unionRect;
        CGRect intersection;
        bool intersects;
    };
    // Sharing an edge puts left and right both at 10, which gives a zero-width rectangle that is
    // not null, yet intersects() is false because it is empty. For the rectangles apart, left is 5
    // and right is 1, so the result is null. The empty rectangle at (4, 4) still stretches the
    // union to (0, 0, 4, 4), unlike null, which adds nothing.
    const Case cases[] = {
        {"overlapping", CGRect(0, 0, 10, 10), CGRect(5, 5, 10, 10), CGRect(0, 0, 15, 15), CGRect(5, 5, 5, 5), true},
        {"nested", CGRect(0, 0, 10, 10), CGRect(2, 2, 2, 2), CGRect(0, 0, 10, 10), CGRect(2, 2, 2, 2), true},
        {"apart", CGRect(0, 0, 1, 1), CGRect(5, 5, 1, 1), CGRect(0, 0, 6, 6), CGRect::null(), false},
        {"sharing an edge", CGRect(0, 0, 10, 10), CGRect(10, 0, 10, 10), CGRect(0, 0, 20, 10), CGRect(10, 0, 0, 10), false},
        {"negative sizes", CGRect(10, 10, -10, -10), CGRect(15, 15, -10, -10), CGRect(0, 0, 15, 15), CGRect(5, 5, 5, 5), true},
        {"with null", CGRect(1, 2, 3, 4), CGRect::null(), CGRect(1, 2, 3, 4), CGRect::null(), false},
        {"null with null", CGRect::null(), CGRect::null(), CGRect::null(), CGRect::null(), false},
        {"with an empty rect", CGRect(0, 0, 1, 1), CGRect(4, 4, 0, 0), CGRect(0, 0, 4, 4), CGRect::null(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.union_(c.b), c.unionRect);
        // Swapping the operands must not change the result, whichever side is null or has negative
        // sizes.
        EXPECT_EQ(c.b.union_(c.a), c.unionRect);
        EXPECT_EQ(c.a.intersection(c.b), c.intersection);
        EXPECT_EQ(c.a.intersection(c.b).isNull(), c.intersection.isNull());
        EXPECT_EQ(c.b.intersection(c.a), c.intersection);
        EXPECT_EQ(c.a.intersects(c.b), c.intersects);
    }
}

TEST(CGRectTests, ContainsRectangles) {
    const CGRect outer(0, 0, 10, 10);
    EXPECT_TRUE(outer.contains(CGRect(0, 0, 10, 10)));
    EXPECT_TRUE(outer.contains(CGRect(2, 2, 3, 3)));
    EXPECT_TRUE(outer.contains(CGRect(10, 10, -10, -10)));
    // This one spans 5 to 11 across and passes the right edge at 10, though it fits vertically.
    EXPECT_FALSE(outer.contains(CGRect(5, 5, 6, 1)));
    EXPECT_FALSE(outer.contains(CGRect::null()));
    EXPECT_FALSE(CGRect::null().contains(outer));
}

TEST(CGRectTests, EmptinessAndNull) {
    EXPECT_TRUE(CGRect::zero().isEmpty());
    EXPECT_TRUE(CGRect(1, 1, 0, 5).isEmpty());
    EXPECT_TRUE(CGRect::null().isEmpty());
    // Only a width or height of exactly zero counts as empty; a width of -1 still covers 0 to 1.
    EXPECT_FALSE(CGRect(1, 1, -1, 5).isEmpty());
    EXPECT_TRUE(CGRect::null().isNull());
    EXPECT_FALSE(CGRect::zero().isNull());
    EXPECT_EQ(CGSize::zero(), (CGSize{0, 0}));
    EXPECT_EQ(CGPoint::zero(), (CGPoint{0, 0}));
}

} // namespace
