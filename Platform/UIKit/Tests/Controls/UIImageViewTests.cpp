/*
 * Checks which picture an image view shows, the size it reports and how it draws. The first tests
 * query a lone view, including a subclass that counts layout invalidations. The drawing tests nest
 * an image view in a container in a key window, render that window and compare pixels, so tint and
 * content mode are judged by what appears on screen. Positions add up through the nesting: the
 * container's origin (10, 10) and the view's (10, 20) put the picture at window (20, 30).
 */
#include "Platform/UIKit/Controls/UIImageView.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"
#include "Platform/UIKit/Testing/ApplicationTesting.hpp"
#include "Platform/UIKit/Testing/Snapshot.hpp"
#include "Platform/UIKit/Testing/WindowTesting.hpp"
#include "Platform/UIKit/Tests/Drawing/DrawingTestSupport.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

#include <gtest/gtest.h>

namespace UIKit {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

// Draws nothing, because callers here need only a size. The size is in points and the scale sets
// the pixels: {20, 15} at 2 has 40 x 30 pixels.
UIImageRef imageOf(CGSize size, CoreGraphics::CGFloat scale = 1) {
    return UIGraphicsImageRenderer(size, {scale, false}).image([](UIGraphicsImageRendererContext&) {});
}

// Counts the invalidations the layout would hear.
class CountingImageView : public UIImageView {
public:
    using UIImageView::UIImageView;
    // Counts first, then lets the base do its work, so the view behaves as it would without the
    // counter.
    void invalidateIntrinsicContentSize() override {
        ++invalidations;
        UIImageView::invalidateIntrinsicContentSize();
    }
    int invalidations = 0;
};

TEST(UIImageViewTests, IntrinsicSizeIsTheShownImagesAndNoneWithout) {
    auto empty = make<UIImageView>();
    EXPECT_EQ(empty->intrinsicContentSize(), (CGSize{UIView::noIntrinsicMetric, UIView::noIntrinsicMetric}));
    // With no image the two answers differ: zero here, but "no metric" for the intrinsic size.
    EXPECT_EQ(empty->sizeThatFits({100, 100}), CGSize::zero());
    EXPECT_FALSE(empty->isUserInteractionEnabled());
    EXPECT_EQ(empty->contentHuggingPriority(UILayoutConstraintAxis::horizontal), UILayoutPriority(251));
    EXPECT_EQ(empty->contentHuggingPriority(UILayoutConstraintAxis::vertical), UILayoutPriority(251));

    // init(image:) takes the image's size (in points: a 2x image of 40 x 30 pixels is 20 x 15).
    auto view = make<UIImageView>(imageOf({20, 15}, 2), imageOf({8, 8}));
    EXPECT_EQ(view->frame(), (CGRect{0, 0, 20, 15}));
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{20, 15}));
    view->setHighlighted(true);
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{8, 8}));
    // The offered 1 x 1 is ignored; the answer is the shown image's own size.
    EXPECT_EQ(view->sizeThatFits({1, 1}), (CGSize{8, 8}));
    // Still highlighted, but with no highlighted image left the view falls back to the normal one.
    view->setHighlightedImage(nullptr);
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{20, 15}));
    view->setImage(nullptr);
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{UIView::noIntrinsicMetric, UIView::noIntrinsicMetric}));
}

TEST(UIImageViewTests, OnlyASizeChangeInvalidatesTheLayout) {
    auto view = make<CountingImageView>();
    view->setImage(imageOf({10, 10}));
    // Going from no image to 10 x 10 is itself a size change.
    EXPECT_EQ(view->invalidations, 1);
    view->setImage(imageOf({10, 10})); // another picture, same size
    EXPECT_EQ(view->invalidations, 1);
    view->setHighlighted(true); // no highlighted image: the same picture shows
    EXPECT_EQ(view->invalidations, 1);
    view->setImage(imageOf({12, 10}));
    EXPECT_EQ(view->invalidations, 2);
    view->setImage(nullptr);
    // Removing the image counts as well, since 12 x 10 gives way to no intrinsic size.
    EXPECT_EQ(view->invalidations, 3);
}

TEST(UIImageViewTests, TintAppliesToTemplateImagesOnly) {
    auto view = make<UIImageView>(imageOf({4, 4}));
    view->setTintColor(UIColor::white());
    // Null means that no tint is applied: this image keeps its default rendering mode, so the tint
    // just set has no effect.
    EXPECT_EQ(view->renderedTintColor(), nullptr);
    view->setImage(imageOf({4, 4})->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    EXPECT_EQ(view->renderedTintColor(), UIColor::white());
    view->setContentMode(UIViewContentMode::scaleAspectFit);
    EXPECT_EQ(view->contentMode(), UIViewContentMode::scaleAspectFit);
}

using UIKitTests::Pixel;

// An image view in a key window, read back from the window's rendering at one pixel a point.
class UIImageViewDrawingTests : public ::testing::Test {
protected:
    void SetUp() override {
        window = make<UIWindow>(CGRect{0, 0, 100, 100});
        window->makeKeyAndVisible();
        container = make<UIView>(CGRect{10, 10, 80, 80});
        window->addSubview(container);
        imageView = make<UIImageView>(CGRect{10, 20, 20, 10});
        container->addSubview(imageView);
    }
    void TearDown() override {
        // The window goes first, so it no longer exists when the application state is reset for
        // the next test.
        window.reset();
        Testing::resetApplication();
    }
    // In window points.
    Pixel at(double x, double y) const { return Testing::snapshot(*window)->cgImage()->pixel(std::size_t(x), std::size_t(y)); }

    // 2 x 1 points: an opaque black left half, a half-transparent grey right half.
    const UIImageRef picture = UIKitTests::imageFromPixels(2, 1, {{0, 0, 0, 255}, {128, 128, 128, 128}});
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIView> container;
    std::shared_ptr<UIImageView> imageView;
};

TEST_F(UIImageViewDrawingTests, ATemplateImageShowsInTheTintAndOthersInTheirOwnColours) {
    container->setTintColor(UIColor::make(1, 0, 0, 1));
    // The tint replaces the colour and keeps the alpha: black at 255 becomes full red, and grey at
    // 128 becomes red at 128.
    const Pixel red{255, 0, 0, 255}, halfRed{255, 0, 0, 128};
    const struct {
        UIImage::RenderingMode mode;
        Pixel left, right;
    } cases[] = {
        {UIImage::RenderingMode::alwaysTemplate, red, halfRed},
        {UIImage::RenderingMode::automatic, UIKitTests::black, {128, 128, 128, 128}},
        {UIImage::RenderingMode::alwaysOriginal, UIKitTests::black, {128, 128, 128, 128}},
    };
    for (const auto& c : cases) {
        imageView->setImage(picture->withRenderingMode(c.mode));
        // The view spans window x 20...40, y 30...40; each half of the picture is 10 points wide
        // (read at its pixel centres, where the scaling blends nothing in).
        EXPECT_TRUE(UIKitTests::near(at(24, 35), c.left, 2)) << int(c.mode);
        // The right half covers x 30 to 40, so 35 is its middle. The tolerance of 2 leaves room
        // for rounding in scaling and blending.
        EXPECT_TRUE(UIKitTests::near(at(35, 35), c.right, 2)) << int(c.mode);
        // Five points past the view's right edge at 40: nothing may be drawn there, and the window
        // itself stays transparent.
        EXPECT_EQ(at(45, 35), UIKitTests::transparent) << int(c.mode);
    }
}

TEST_F(UIImageViewDrawingTests, TheTintIsInheritedAndFollowsItsSourceAndTheAppearance) {
    imageView->setImage(picture->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    EXPECT_EQ(at(24, 35), (Pixel{0, 122, 255, 255})) << "no tint anywhere: the system blue";
    // Only the container changes, yet the next snapshot must show green, so the image view has to
    // follow an inherited tint.
    container->setTintColor(UIColor::make(0, 1, 0, 1));
    EXPECT_EQ(at(24, 35), UIKitTests::green);
    // An own tint wins over the container's green. It is resolved against the traits: blue now,
    // white once the window turns dark.
    imageView->setTintColor(UIColor::dynamic([](const UITraitCollection& traits) {
        return traits.userInterfaceStyle == UIUserInterfaceStyle::dark ? UIColor::white() : UIColor::make(0, 0, 1, 1);
    }));
    EXPECT_EQ(at(24, 35), UIKitTests::blue);
    Testing::setTraits(*window, {.userInterfaceStyle = UIUserInterfaceStyle::dark});
    EXPECT_EQ(at(24, 35), UIKitTests::white);
    // Null removes the own tint only; the container's green is still set and shows again, even in
    // dark appearance.
    imageView->setTintColor(nullptr);
    EXPECT_EQ(at(24, 35), UIKitTests::green) << "back to the inherited tint";
}

TEST_F(UIImageViewDrawingTests, TheContentModePlacesThePicture) {
    // A 10 x 10 red square in a 40 x 20 view at window (20, 30).
    imageView->setFrame({10, 20, 40, 20});
    imageView->setImage(UIKitTests::solidImage(10, 10, UIKitTests::red));
    const struct {
        UIViewContentMode mode;
        // Fit scales by the smaller ratio, 20 / 10 = 2, giving 20 x 20 centred at x = 20 + (40 -
        // 20) / 2 = 30. Fill uses 40 / 10 = 4, giving 40 x 40 from y = 30 + (20 - 40) / 2 = 20,
        // beyond the view's edges and not clipped.
        CGRect red; // where the picture lands, in window points
    } cases[] = {
        {UIViewContentMode::scaleToFill, {20, 30, 40, 20}}, {UIViewContentMode::redraw, {20, 30, 40, 20}},
        {UIViewContentMode::scaleAspectFit, {30, 30, 20, 20}}, {UIViewContentMode::scaleAspectFill, {20, 20, 40, 40}},
        {UIViewContentMode::center, {35, 35, 10, 10}},        {UIViewContentMode::top, {35, 30, 10, 10}},
        {UIViewContentMode::bottomLeft, {20, 40, 10, 10}},    {UIViewContentMode::right, {50, 35, 10, 10}},
    };
    for (const auto& c : cases) {
        imageView->setContentMode(c.mode);
        // Rendered once per mode and reused for all 2500 pixels; at() would render the window
        // again for each one.
        const auto shot = Testing::snapshot(*window);
        // The range 15 to 65 takes in the largest rectangle, 20 to 60, with a margin of 5, so
        // stray drawing around it is caught too.
        for (double y = 15; y < 65; y += 1) {
            for (double x = 15; x < 65; x += 1) {
                // Tests the pixel's centre, so no point falls exactly on an edge of the rectangle.
                const bool inside = c.red.contains({x + 0.5, y + 0.5});
                // An assertion rather than an expectation: the first wrong pixel ends the test
                // instead of reporting thousands.
                ASSERT_EQ(shot->cgImage()->pixel(std::size_t(x), std::size_t(y)),
                          inside ? UIKitTests::red : UIKitTests::transparent)
                    << "mode " << int(c.mode) << " at " << x << ", " << y;
            }
        }
    }
}

} // namespace
} // namespace UIKit
