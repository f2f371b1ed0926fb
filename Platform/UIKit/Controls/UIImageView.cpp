/*
 * Shows one of two pictures, the highlighted one when the flag is on and that picture exists, and
 * the normal one otherwise. Each setter notes the displayed picture, stores its new value and lets
 * displayedImageMayHaveChanged compare the two, so layout and redraw are asked for only when
 * needed. Drawing places the picture by content mode and tints it if it is a template.
 */
#include "Platform/UIKit/Controls/UIImageView.hpp"

#include "Platform/UIKit/Drawing/UIGraphics.hpp"

#include <algorithm>

namespace UIKit {

namespace {

CoreGraphics::CGSize sizeOf(const UIImageRef& image) { return image ? image->size() : CoreGraphics::CGSize::zero(); }

// Where a picture of `size` goes in `bounds` for the content mode.
CoreGraphics::CGRect placed(CoreGraphics::CGSize size, const CoreGraphics::CGRect& bounds, UIViewContentMode mode) {
    using CoreGraphics::CGFloat;
    CGFloat width = size.width, height = size.height;
    if (mode == UIViewContentMode::scaleToFill || mode == UIViewContentMode::redraw) return bounds;
    if (mode == UIViewContentMode::scaleAspectFit || mode == UIViewContentMode::scaleAspectFill) {
        // The size must not be zero here; draw checks that first. A 100 x 50 picture in 200 x 200
        // bounds gives ratios 2 and 4: fit makes it 200 x 100, fill 400 x 200.
        const CGFloat sx = bounds.size.width / width, sy = bounds.size.height / height;
        const CGFloat scale = mode == UIViewContentMode::scaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        width *= scale;
        height *= scale;
    }
    // 0 at the leading (top) edge, 0.5 at the centre, 1 at the trailing (bottom) edge.
    CGFloat fx = 0.5, fy = 0.5;
    switch (mode) {
    case UIViewContentMode::top: fy = 0; break;
    case UIViewContentMode::bottom: fy = 1; break;
    case UIViewContentMode::left: fx = 0; break;
    case UIViewContentMode::right: fx = 1; break;
    case UIViewContentMode::topLeft: fx = 0; fy = 0; break;
    case UIViewContentMode::topRight: fx = 1; fy = 0; break;
    case UIViewContentMode::bottomLeft: fx = 0; fy = 1; break;
    case UIViewContentMode::bottomRight: fx = 1; fy = 1; break;
    default: break;
    }
    // The spare space is shared out by the fractions, and is negative for a picture larger than
    // the bounds. At the right, 300 in 200 gives an offset of -100, so the right edges still meet.
    return {bounds.origin.x + (bounds.size.width - width) * fx, bounds.origin.y + (bounds.size.height - height) * fy,
            width, height};
}

} // namespace

UIImageView::UIImageView() : UIImageView(CoreGraphics::CGRect::zero()) {}

UIImageView::UIImageView(const CoreGraphics::CGRect& frame) : UIView(frame) {
    setUserInteractionEnabled(false);
    setContentHuggingPriority(UILayoutPriority(251), UILayoutConstraintAxis::horizontal);
    setContentHuggingPriority(UILayoutPriority(251), UILayoutConstraintAxis::vertical);
}

UIImageView::UIImageView(UIImageRef image) : UIImageView(std::move(image), nullptr) {}

// The frame is sized from the normal image before the body moves it; a null image gives a zero
// size.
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
    // Changing the picture that is not on show ends here, without layout or redraw.
    if (now == before) return;
    // A new picture of the same size leaves the layout alone.
    if (!before || !now || before->size() != now->size()) invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UIImageView::setImage(UIImageRef image) {
    // A copy is needed: displayedImage returns a reference to a member, which after the assignment
    // would show the new picture and hide the change.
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

// Null tells draw to use the picture's own colours; only an always-template picture takes the
// tint.
UIColorRef UIImageView::renderedTintColor() const {
    const UIImageRef& image = displayedImage();
    if (!image || image->renderingMode() != UIImage::RenderingMode::alwaysTemplate) return nullptr;
    return tintColor();
}

void UIImageView::draw(const CoreGraphics::CGRect&) {
    const UIImageRef& image = displayedImage();
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!image || !context) return;
    const CoreGraphics::CGSize size = image->size();
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // sizes.
    if (!(size.width > 0) || !(size.height > 0)) return;
    const CoreGraphics::CGRect rect = placed(size, bounds(), contentMode());
    if (const UIColorRef tint = renderedTintColor()) {
        // The tint is resolved against the view's traits at each draw, not when it was set.
        image->draw(*context, rect, *tint->resolvedColor(traitCollection()));
    } else {
        image->draw(*context, rect);
    }
}

CoreGraphics::CGSize UIImageView::sizeThatFits(CoreGraphics::CGSize) const { return sizeOf(displayedImage()); }

// With no picture this reports no metric on either axis, whereas sizeThatFits gives zero.
CoreGraphics::CGSize UIImageView::intrinsicContentSize() const {
    if (const UIImageRef& image = displayedImage()) return image->size();
    return {noIntrinsicMetric, noIntrinsicMetric};
}

} // namespace UIKit
