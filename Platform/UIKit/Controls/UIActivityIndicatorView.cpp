/*
 * Keeps a spinner's colour, size and visibility in step with its style and animating flag. Both
 * constructors choose the style's colour, turn touches off and apply the hidden rule, which
 * starting and stopping apply again. The colour follows the style until a caller sets one, while
 * the intrinsic size depends only on whether the style is large.
 */
#include "Platform/UIKit/Controls/UIActivityIndicatorView.hpp"

namespace UIKit {

namespace {

bool isLarge(UIActivityIndicatorViewStyle style) {
    return style == UIActivityIndicatorViewStyle::large || style == UIActivityIndicatorViewStyle::whiteLarge;
}

const UIColorRef& gray() {
    static const UIColorRef color = UIColor::make(142.0 / 255.0, 142.0 / 255.0, 147.0 / 255.0, 1);
    return color;
}

} // namespace

// The base is built before style_, so the frame size has to come from the parameter.
UIActivityIndicatorView::UIActivityIndicatorView(Style style)
    : UIView(CoreGraphics::CGRect{{0, 0}, isLarge(style) ? CoreGraphics::CGSize{37, 37} : CoreGraphics::CGSize{20, 20}}),
      style_(style) {
    color_ = styleColor();
    setUserInteractionEnabled(false);
    applyHiddenRule();
}

UIActivityIndicatorView::UIActivityIndicatorView(const CoreGraphics::CGRect& frame)
    : UIView(frame), style_(Style::medium) {
    color_ = styleColor();
    setUserInteractionEnabled(false);
    applyHiddenRule();
}

UIActivityIndicatorView::~UIActivityIndicatorView() = default;

UIColorRef UIActivityIndicatorView::styleColor() const {
    return style_ == Style::white || style_ == Style::whiteLarge ? UIColor::white() : gray();
}

void UIActivityIndicatorView::setStyle(Style style) {
    if (style == style_) return;
    const bool sizeChanges = isLarge(style) != isLarge(style_);
    style_ = style;
    // A colour set by the caller survives the change; otherwise it follows the new style.
    if (!explicitColor_) color_ = styleColor();
    // Medium to white stays at 20 points and needs no new layout; medium to large goes from 20 to
    // 37.
    if (sizeChanges) invalidateIntrinsicContentSize();
}

void UIActivityIndicatorView::setColor(UIColorRef color) {
    noteExplicitValue("color");
    // Tested before the next line moves the pointer away.
    explicitColor_ = color != nullptr;
    color_ = color ? std::move(color) : styleColor();
}

void UIActivityIndicatorView::startAnimating() {
    animating_ = true;
    applyHiddenRule();
}

void UIActivityIndicatorView::stopAnimating() {
    animating_ = false;
    applyHiddenRule();
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides) {
    if (hides == hidesWhenStopped_) return;
    hidesWhenStopped_ = hides;
    // Turning it off shows a stopped indicator again; turning it on hides one.
    if (!animating_) setHidden(hides);
}

void UIActivityIndicatorView::applyHiddenRule() {
    if (!hidesWhenStopped_) return;
    setHidden(!animating_);
}

CoreGraphics::CGSize UIActivityIndicatorView::intrinsicContentSize() const {
    return isLarge(style_) ? CoreGraphics::CGSize{37, 37} : CoreGraphics::CGSize{20, 20};
}

CoreGraphics::CGSize UIActivityIndicatorView::sizeThatFits(CoreGraphics::CGSize) const { return intrinsicContentSize(); }

} // namespace UIKit
