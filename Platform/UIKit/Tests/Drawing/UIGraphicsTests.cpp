/*
 * Calls the begin and end functions and the push and pop pair, and checks which context is current
 * after each step. They share one stack per thread, with the top entry as the current context, so
 * each test removes what it put there and leaves the stack empty for the next. An image has to be
 * fetched between begin and end, as it is read from the context on top.
 */
#include "Platform/UIKit/Drawing/UIGraphics.hpp"

#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/Tests/Drawing/DrawingTestSupport.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

namespace {

using namespace UIKitTests;
using UIKit::UIColor;

TEST(UIGraphicsTests, ImageContextIsCurrentUntilEnded) {
    // The checks below count on an empty stack, so a leftover context stops the test here.
    ASSERT_EQ(UIKit::UIGraphicsGetCurrentContext(), nullptr);
    EXPECT_EQ(UIKit::UIGraphicsGetImageFromCurrentImageContext(), nullptr);

    UIKit::UIGraphicsBeginImageContextWithOptions({10, 5}, false, 2);
    UIKit::CGContext* context = UIKit::UIGraphicsGetCurrentContext();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->size(), (CoreGraphics::CGSize{10, 5}));
    EXPECT_EQ(context->scale(), 2);

    context->setFillColor(*UIColor::make(1, 0, 0, 1));
    UIKit::UIRectFill({0, 0, 5, 5});
    // Fetched before the context ends; the image stays valid afterwards and is examined once the
    // stack is empty.
    const UIKit::UIImageRef image = UIKit::UIGraphicsGetImageFromCurrentImageContext();
    UIKit::UIGraphicsEndImageContext();
    EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext(), nullptr);

    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (CoreGraphics::CGSize{10, 5}));
    EXPECT_EQ(image->scale(), 2);
    ASSERT_EQ(image->cgImage()->width(), 20u);
    ASSERT_EQ(image->cgImage()->height(), 10u);
    // The fill is 5 points wide, 10 pixels at scale 2, so column 9 is the last red one and column
    // 10 the first untouched.
    EXPECT_EQ(image->cgImage()->pixel(9, 9), red);
    EXPECT_EQ(image->cgImage()->pixel(10, 0), transparent);
    EXPECT_FALSE(image->cgImage()->isOpaque());
}

TEST(UIGraphicsTests, ColourSetFillAndSetStrokeReachTheCurrentContext) {
    UIColor::make(1, 0, 0, 1)->setFill();  // no context: nothing happens
    UIKit::UIGraphicsBeginImageContextWithOptions({4, 2}, false, 1);
    UIColor::make(1, 0, 0, 1)->setFill();
    UIKit::UIRectFill({0, 0, 2, 2});
    // Sets the fill and stroke colours together; UIRectFill below makes only the fill colour
    // visible.
    UIColor::make(0, 1, 0, 1)->set();
    UIKit::UIRectFill({2, 0, 2, 2});
    const UIKit::UIImageRef image = UIKit::UIGraphicsGetImageFromCurrentImageContext();
    UIKit::UIGraphicsEndImageContext();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->cgImage()->pixel(0, 0), red);
    EXPECT_NE(image->cgImage()->pixel(3, 1), red);
    EXPECT_NE(image->cgImage()->pixel(3, 1), transparent);
}

TEST(UIGraphicsTests, ScaleZeroMeansTheMainScreenAndPlainBeginMeansOne) {
    ScopedScreenScale screen(2);
    UIKit::UIGraphicsBeginImageContextWithOptions({3, 3}, false, 0);
    EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext()->scale(), 2);
    // The plain form ignores the screen's scale of 2 and uses 1, even inside a context of scale 2.
    UIKit::UIGraphicsBeginImageContext({3, 3});
    EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext()->scale(), 1);
    EXPECT_FALSE(UIKit::UIGraphicsGetCurrentContext()->isOpaque());
    UIKit::UIGraphicsEndImageContext();
    // Ending the inner context brings back the outer one with its own scale.
    EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext()->scale(), 2);
    UIKit::UIGraphicsEndImageContext();
    EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext(), nullptr);
}

TEST(UIGraphicsTests, PixelSidesRoundUpWithoutCountingBinaryNoise) {
    // Part of a pixel counts as a whole one: 10.1 * 3 is 30.3 and gives 31, and 0.26 * 2 is 0.52
    // and gives 1. But 10 / 3 has no exact double, and at scale 3 it must give 10, not be pushed
    // to 11 by a rounding error.
    const struct {
        double points, scale;
        std::size_t pixels;
    } cases[] = {{10, 3, 30}, {10.1, 3, 31}, {0.1, 3, 1}, {10.0 / 3.0, 3, 10}, {1, 1, 1}, {0.26, 2, 1}};
    for (const auto& c : cases) {
        UIKit::UIGraphicsBeginImageContextWithOptions({c.points, 1}, false, c.scale);
        const UIKit::UIImageRef image = UIKit::UIGraphicsGetImageFromCurrentImageContext();
        UIKit::UIGraphicsEndImageContext();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->cgImage()->width(), c.pixels) << c.points << " points at " << c.scale;
    }
}

TEST(UIGraphicsTests, AnEmptySizeKeepsTheStackBalancedButHasNoContext) {
    UIKit::UIGraphicsBeginImageContext({4, 4});
    UIKit::CGContext* outer = UIKit::UIGraphicsGetCurrentContext();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const CoreGraphics::CGSize size : {CoreGraphics::CGSize{0, 10}, CoreGraphics::CGSize{10, -1},
                                            CoreGraphics::CGSize{infinity, 1}, CoreGraphics::CGSize{40000, 1}}) {
        // Begin adds an entry even when no bitmap can be made, here for a zero, negative, infinite
        // or too large side. The entry hides the outer context instead of letting drawing reach
        // it.
        UIKit::UIGraphicsBeginImageContextWithOptions(size, false, 1);
        EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext(), nullptr);
        EXPECT_EQ(UIKit::UIGraphicsGetImageFromCurrentImageContext(), nullptr);
        UIKit::UIRectFill({0, 0, 1, 1});
        // Needed after a begin without a context too: it removes the empty entry, and the outer
        // context is current again.
        UIKit::UIGraphicsEndImageContext();
        EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext(), outer);
    }
    UIKit::UIGraphicsEndImageContext();
}

TEST(UIGraphicsTests, PushedContextsAndImageContextsPopOnlyThemselves) {
    // The test owns this context and pushes it by reference, so it has to live until its entry is
    // popped near the end.
    auto own = UIKit::CGContext::makeBitmap({2, 2}, 1, false);
    UIKit::UIGraphicsPushContext(*own);
    EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext(), own.get());
    // A pushed context is not an image context.
    EXPECT_EQ(UIKit::UIGraphicsGetImageFromCurrentImageContext(), nullptr);
    // Ignored, because the top entry was pushed and not begun.
    UIKit::UIGraphicsEndImageContext();
    EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext(), own.get());

    UIKit::UIGraphicsBeginImageContext({1, 1});
    // Ignored in the same way: the top entry is now an image context, which only the end function
    // removes.
    UIKit::UIGraphicsPopContext();
    EXPECT_NE(UIKit::UIGraphicsGetCurrentContext(), own.get());
    UIKit::UIGraphicsEndImageContext();
    EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext(), own.get());
    UIKit::UIGraphicsPopContext();
    EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext(), nullptr);
    // Popping an empty stack does nothing.
    UIKit::UIGraphicsPopContext();
}

TEST(UIGraphicsTests, EachThreadHasItsOwnStack) {
    UIKit::UIGraphicsBeginImageContext({1, 1});
    // A value that is not null, so the null checked below must have been written by the thread.
    // The pointer is only compared, not followed.
    UIKit::CGContext* seen = reinterpret_cast<UIKit::CGContext*>(1);
    // The join makes the thread's write to seen complete before it is read.
    std::thread([&] { seen = UIKit::UIGraphicsGetCurrentContext(); }).join();
    EXPECT_EQ(seen, nullptr);
    UIKit::UIGraphicsEndImageContext();
}

TEST(UIGraphicsTests, OpaqueContextStartsBlackAndGivesAnOpaqueImage) {
    UIKit::UIGraphicsBeginImageContextWithOptions({2, 1}, true, 1);
    UIKit::UIGraphicsGetCurrentContext()->setFillColor(*UIColor::make(0, 0, 1, 0.5));
    UIKit::UIRectFill({1, 0, 1, 1});
    const UIKit::UIImageRef image = UIKit::UIGraphicsGetImageFromCurrentImageContext();
    UIKit::UIGraphicsEndImageContext();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->cgImage()->isOpaque());
    EXPECT_EQ(image->cgImage()->pixel(0, 0), black);
    // Half blue over the black start gives 0.5 * 255, about 128, and alpha stays at 255.
    EXPECT_TRUE(near(image->cgImage()->pixel(1, 0), {0, 0, 128, 255}, 1));
}

} // namespace
