/*
 * Checks at compile time and at run time that a rectangle's origin moves by left and top while its
 * size shrinks by the sums of opposite insets.
 */
#include "Platform/UIKit/Geometry/UIEdgeInsets.hpp"

#include <gtest/gtest.h>

namespace {

using CoreGraphics::CGRect;
using UIKit::UIEdgeInsets;

TEST(UIEdgeInsetsTests, InsettingMovesEachEdgeByItsOwnInset) {
    constexpr UIEdgeInsets insets{.top = 1, .left = 2, .bottom = 3, .right = 4};
    // Width is 100 - 2 - 4 = 94 and height 50 - 1 - 3 = 46.
    static_assert(UIKit::inset(CGRect(10, 20, 100, 50), insets) == CGRect(12, 21, 94, 46));
    EXPECT_EQ(UIKit::inset(CGRect(10, 20, 100, 50), {.top = -1, .left = -2}), CGRect(8, 19, 102, 51));
    // Worked on the standardized rectangle.
    EXPECT_EQ(UIKit::inset(CGRect(110, 70, -100, -50), insets), CGRect(12, 21, 94, 46));
    EXPECT_TRUE(UIKit::inset(CGRect::null(), insets).isNull());
    EXPECT_EQ(UIKit::inset(CGRect(0, 0, 4, 4), UIEdgeInsets::zero()), CGRect(0, 0, 4, 4));
}

} // namespace
