#include "Platform/UIKit/Controls/UIImageView.hpp"

namespace UIKit {

namespace {

CoreGraphics::CGSize sizeOf(const UIImageRef& image) { return image ? image->size() : CoreGraphics::CGSize::zero(); }

} // namespace

UIImageView::UIImageView() : UIImageView(CoreGraphics::CGRect::zero()) {}

UIImageView::UIImageView(const CoreGraphics::CGRect& frame) : UIView(frame) {
    setUserInteractionEnabled(false);
    setContentHuggingPriority(UILayoutPriority(251), UILayoutConstraintAxis::horizontal);
    setContentHuggingPriority(UILayoutPriority(251), UILayoutConstraintAxis::vertical);
}

UIImageView::UIImageView(UIImageRef image) : UIImageView(std::move(image), nullptr) {}

UIImageView::UIImageView(UIImageRef image, UIImageRef highlightedImage)
    : UIImageView(CoreGraphics::CGRect{{0, 0}, sizeOf(image)}) {
    image_ = std::move(image);
    highlightedImage_ = std::move(highlightedImage);
}

UIImageView::~UIImageView() = default;

const UIImageRef& UIImageView::displayedImage() const {
    return highlighted_ && highlightedImage_ ? highlightedImage_ : image_;
}

void UIImageView::displayedImageMayHaveChanged(const UIImageRef& before) {
    const UIImageRef& now = displayedImage();
    if (now == before) return;
    // A new picture of the same size leaves the layout alone.
    if (!before || !now || before->size() != now->size()) invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UIImageView::setImage(UIImageRef image) {
    const UIImageRef before = displayedImage();
    image_ = std::move(image);
    displayedImageMayHaveChanged(before);
}

void UIImageView::setHighlightedImage(UIImageRef image) {
    const UIImageRef before = displayedImage();
    highlightedImage_ = std::move(image);
    displayedImageMayHaveChanged(before);
}

void UIImageView::setHighlighted(bool highlighted) {
    const UIImageRef before = displayedImage();
    highlighted_ = highlighted;
    displayedImageMayHaveChanged(before);
}

UIColorRef UIImageView::renderedTintColor() const {
    const UIImageRef& image = displayedImage();
    if (!image || image->renderingMode() != UIImage::RenderingMode::alwaysTemplate) return nullptr;
    return tintColor();
}

CoreGraphics::CGSize UIImageView::sizeThatFits(CoreGraphics::CGSize) const { return sizeOf(displayedImage()); }

CoreGraphics::CGSize UIImageView::intrinsicContentSize() const {
    if (const UIImageRef& image = displayedImage()) return image->size();
    return {noIntrinsicMetric, noIntrinsicMetric};
}

} // namespace UIKit
