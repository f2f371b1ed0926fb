#include "Platform/UIKit/Controls/UIImageView.hpp"
#include "Platform/UIKit/Drawing/UIGraphicsImageRenderer.hpp"
#include "Platform/UIKit/View/Make.hpp"

#include <gtest/gtest.h>

namespace UIKit {
namespace {

using CoreGraphics::CGRect;
using CoreGraphics::CGSize;

UIImageRef imageOf(CGSize size, CoreGraphics::CGFloat scale = 1) {
    return UIGraphicsImageRenderer(size, {scale, false}).image([](UIGraphicsImageRendererContext&) {});
}

// Counts the invalidations the layout would hear.
class CountingImageView : public UIImageView {
public:
    using UIImageView::UIImageView;
    void invalidateIntrinsicContentSize() override {
        ++invalidations;
        UIImageView::invalidateIntrinsicContentSize();
    }
    int invalidations = 0;
};

TEST(UIImageViewTests, IntrinsicSizeIsTheShownImagesAndNoneWithout) {
    auto empty = make<UIImageView>();
    EXPECT_EQ(empty->intrinsicContentSize(), (CGSize{UIView::noIntrinsicMetric, UIView::noIntrinsicMetric}));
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
    EXPECT_EQ(view->sizeThatFits({1, 1}), (CGSize{8, 8}));
    view->setHighlightedImage(nullptr);
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{20, 15}));
    view->setImage(nullptr);
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{UIView::noIntrinsicMetric, UIView::noIntrinsicMetric}));
}

TEST(UIImageViewTests, OnlyASizeChangeInvalidatesTheLayout) {
    auto view = make<CountingImageView>();
    view->setImage(imageOf({10, 10}));
    EXPECT_EQ(view->invalidations, 1);
    view->setImage(imageOf({10, 10})); // another picture, same size
    EXPECT_EQ(view->invalidations, 1);
    view->setHighlighted(true); // no highlighted image: the same picture shows
    EXPECT_EQ(view->invalidations, 1);
    view->setImage(imageOf({12, 10}));
    EXPECT_EQ(view->invalidations, 2);
    view->setImage(nullptr);
    EXPECT_EQ(view->invalidations, 3);
}

TEST(UIImageViewTests, TintAppliesToTemplateImagesOnly) {
    auto view = make<UIImageView>(imageOf({4, 4}));
    view->setTintColor(UIColor::white());
    EXPECT_EQ(view->renderedTintColor(), nullptr);
    view->setImage(imageOf({4, 4})->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    EXPECT_EQ(view->renderedTintColor(), UIColor::white());
    view->setContentMode(UIViewContentMode::scaleAspectFit);
    EXPECT_EQ(view->contentMode(), UIViewContentMode::scaleAspectFit);
}

} // namespace
} // namespace UIKit
