/*
 * Runs image renderers with short drawing actions and checks the size, scale and pixels of the
 * images, and which context is current during and after the run. A renderer's context is current
 * while its actions run and is removed again, also when they throw. The actions finish before
 * image() returns, so what they set through captured references can be checked right afterwards.
 */
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"

#include "Platform/UIKit/Drawing/CGContext.hpp"
#include "Platform/UIKit/Tests/Drawing/DrawingTestSupport.hpp"
#include "Platform/UIKit/Color/UIColor.hpp"
#include "Platform/UIKit/Drawing/UIGraphics.hpp"
#include "Platform/UIKit/Drawing/UIImage.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace UIKitTests;
using UIKit::UIColor;
using UIKit::UIGraphicsImageRenderer;
using UIKit::UIGraphicsImageRendererContext;
using UIKit::UIGraphicsImageRendererFormat;

TEST(UIGraphicsImageRendererTests, DefaultFormatIsTheMainScreenScaleAndTransparent) {
    // Has to come before the renderer, whose default format takes its scale from the main screen.
    ScopedScreenScale screen(2);
    const UIGraphicsImageRenderer renderer(CoreGraphics::CGSize{4, 3});
    EXPECT_EQ(renderer.format(), (UIGraphicsImageRendererFormat{2, false}));
    EXPECT_EQ(UIGraphicsImageRendererFormat::default_(), UIGraphicsImageRendererFormat::preferred());

    const UIKit::UIImageRef image = renderer.image([](UIGraphicsImageRendererContext&) {});
    EXPECT_EQ(image->size(), (CoreGraphics::CGSize{4, 3}));

    // A format of scale 0 takes the main screen's at the time of rendering.
    UIGraphicsImageRenderer(CoreGraphics::CGSize{1, 1}, {0, false}).image([](UIGraphicsImageRendererContext& context) {
        // The 0 is replaced before the actions see it, in the context's format as well as in the
        // bitmap.
        EXPECT_EQ(context.format().scale, 2);
        EXPECT_EQ(context.cgContext().scale(), 2);
    });
    EXPECT_EQ(image->scale(), 2);
    // 4 points at scale 2 are 8 pixels.
    EXPECT_EQ(image->cgImage()->width(), 8u);
    EXPECT_EQ(image->cgImage()->pixel(3, 3), transparent);
}

TEST(UIGraphicsImageRendererTests, ActionsDrawIntoTheCurrentContextWhichIsRestoredAfterwards) {
    // An outer context makes the restore visible: with an empty stack, a renderer that cleared
    // everything would look just as right.
    UIKit::UIGraphicsBeginImageContext({1, 1});
    UIKit::CGContext* outer = UIKit::UIGraphicsGetCurrentContext();
    const UIGraphicsImageRenderer renderer(CoreGraphics::CGSize{2, 2}, {1, false});
    const UIKit::UIImageRef image = renderer.image([&](UIGraphicsImageRendererContext& context) {
        EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext(), &context.cgContext());
        // A renderer's context is not an image context of the begin/end functions.
        EXPECT_EQ(UIKit::UIGraphicsGetImageFromCurrentImageContext(), nullptr);
        context.cgContext().setFillColor(*UIColor::make(0, 1, 0, 1));
        context.fill({0, 0, 1, 2});
        // Taken between the two fills: its right column must stay transparent after the second
        // fill, so the snapshot does not share pixels that change later.
        const UIKit::UIImageRef snapshot = context.currentImage();
        context.fill({1, 0, 1, 2});
        EXPECT_EQ(snapshot->cgImage()->pixel(1, 0), transparent);
    });
    EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext(), outer);
    UIKit::UIGraphicsEndImageContext();
    EXPECT_EQ(image->cgImage()->pixel(0, 1), green);
    EXPECT_EQ(image->cgImage()->pixel(1, 1), green);
}

TEST(UIGraphicsImageRendererTests, ThrowingActionsStillPopTheContext) {
    const UIGraphicsImageRenderer renderer(CoreGraphics::CGSize{2, 2}, {1, false});
    EXPECT_THROW(renderer.image([](UIGraphicsImageRendererContext&) {
        // Left unbalanced on purpose: the renderer removes it with its own context.
        UIKit::UIGraphicsBeginImageContext({1, 1});
        // Two contexts are on the stack at this point, the renderer's and the one begun above it.
        // Both must be gone before the exception reaches the caller.
        throw std::runtime_error("drawing failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(UIKit::UIGraphicsGetCurrentContext(), nullptr);
}

TEST(UIGraphicsImageRendererTests, BoundsOriginIsTheTopLeftCorner) {
    const UIGraphicsImageRenderer renderer(CoreGraphics::CGRect{10, 20, 4, 4}, {1, false});
    const UIKit::UIImageRef image = renderer.image([](UIGraphicsImageRendererContext& context) {
        context.cgContext().setFillColor(*UIColor::make(0, 0, 1, 1));
        // In a plain 4 x 4 canvas this point would lie outside. The bounds' origin is subtracted,
        // so (10, 20) lands on pixel (0, 0).
        context.fill({10, 20, 1, 1});
    });
    EXPECT_EQ(image->cgImage()->pixel(0, 0), blue);
    EXPECT_EQ(image->cgImage()->pixel(1, 1), transparent);
}

TEST(UIGraphicsImageRendererTests, AnEmptySizeGivesTheEmptyImageWithoutRunningTheActions) {
    bool ran = false;
    const UIKit::UIImageRef image =
        UIGraphicsImageRenderer(CoreGraphics::CGSize{0, 10}).image([&](UIGraphicsImageRendererContext&) { ran = true; });
    EXPECT_FALSE(ran);
    // Callers get an object they can use without a null check, but it holds no bitmap, and its
    // size is 0 x 0 rather than the 0 x 10 asked for.
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->cgImage(), nullptr);
    EXPECT_EQ(image->size(), (CoreGraphics::CGSize{0, 0}));
}

TEST(UIGraphicsImageRendererTests, OpaqueFormatGivesAnOpaqueImage) {
    const UIKit::UIImageRef image = UIGraphicsImageRenderer(CoreGraphics::CGSize{1, 1}, {1, true})
                                        .image([](UIGraphicsImageRendererContext&) {});
    EXPECT_TRUE(image->cgImage()->isOpaque());
    // Nothing was drawn: an opaque canvas starts out black, not transparent.
    EXPECT_EQ(image->cgImage()->pixel(0, 0), black);
}

} // namespace
