/*
 * Holds an optional target size, scales it on a Dynamic Type curve, and serves the stored result
 * as both the intrinsic size and the fitting size. Writes of the target or the curve, text size
 * changes and entry into a window lead to recalculate(), which invalidates layout only when the
 * stored size differs. Icons bring their target from the caller, illustrations from the image that
 * was loaded. While nothing is stored, the image view's own sizing answers.
 */
#include "LumoCore/Main/Components/LumoVectorView.hpp"

#include "LumoCore/Main/Color/UIKit/UIColor.hpp"
#include "LumoCore/Main/Icons/UIKit/UIImage.hpp"
#include "LumoCore/Main/Illustrations/UIKit/UIImage.hpp"
#include "LumoCore/Main/Typography/UIKit/UIFontMetrics.hpp"
#include "Platform/UIKit/View/UILayoutConstraintAxis.hpp"
#include "Platform/UIKit/View/UILayoutPriority.hpp"

namespace LumoCore {

// The explicit none replaces the member's default of body, which the frame and image constructors
// below keep.
LumoVectorView::LumoVectorView() : UIImageView(CoreGraphics::CGRect::zero()), scalingStyle_(std::nullopt) {}

LumoVectorView::LumoVectorView(const CoreGraphics::CGRect& frame) : UIImageView(frame) {}

LumoVectorView::LumoVectorView(UIKit::UIImageRef image) : UIImageView(std::move(image)) {}

LumoVectorView::LumoVectorView(UIKit::UIImageRef image, UIKit::UIImageRef highlightedImage)
    : UIImageView(std::move(image), std::move(highlightedImage)) {}

LumoVectorView::LumoVectorView(const LumoIcon& icon, LumoIcon::Size size,
                               std::optional<LumoScalingStyle> scalingStyle)
    : LumoVectorView(CoreGraphics::CGRect::zero()) {
    // Runs after the delegated constructor, so the body default is already in place and is
    // replaced here. Virtual setters called during construction resolve to this class, so a
    // subclass override does not see these first writes.
    applyIcon(icon, size, scalingStyle);
}

LumoVectorView::LumoVectorView(const LumoIcon& icon, const LumoTextStyle& textStyle)
    : LumoVectorView(icon, LumoIcon::Size({textStyle.baseSize(), textStyle.baseSize()}), textStyle.scalingStyle()) {
    // A style with base size 16 gives a 16 by 16 target before scaling. The tint is set once here;
    // later applyIcon calls leave it as it is.
    setTintColor(makeUIColor(textStyle.preferredColor()));
}

LumoVectorView::LumoVectorView(const LumoIllustration& illustration, std::optional<LumoScalingStyle> scalingStyle,
                               const LumoColor& tintColor)
    : LumoVectorView(CoreGraphics::CGRect::zero()) {
    applyIllustration(illustration, scalingStyle, tintColor);
}

LumoVectorView::~LumoVectorView() = default;

void LumoVectorView::setTargetContentSize(std::optional<CoreGraphics::CGSize> size) {
    // Compared before the assignment, which would hide the difference. The hugging is set even for
    // an equal value: writing none to a fresh view changes no size but still moves both axes to
    // the low priority.
    const bool changed = size != targetContentSize_;
    targetContentSize_ = size;
    updateContentHuggingPriority();
    if (changed) recalculate();
}

void LumoVectorView::setScalingStyle(std::optional<LumoScalingStyle> style) {
    // An equal curve cannot change the stored size, since trait changes recalculate through their
    // own path.
    if (style == scalingStyle_) return;
    scalingStyle_ = style;
    recalculate();
}

std::optional<LumoIcon::Size> LumoVectorView::targetIconSize() const {
    if (!targetContentSize_) return std::nullopt;
    return LumoIcon::Size::fromRawValue(*targetContentSize_);
}

void LumoVectorView::setTargetIconSize(std::optional<LumoIcon::Size> size) {
    setTargetContentSize(size ? std::optional(size->rawValue()) : std::nullopt);
}

void LumoVectorView::applyIcon(const LumoIcon& icon, LumoIcon::Size size,
                               std::optional<LumoScalingStyle> scalingStyle) {
    // Each setter recalculates by itself, so the size may be stored twice; the second write
    // reflects both new values.
    setTargetIconSize(size);
    setScalingStyle(scalingStyle);
    setImage(makeUIImage(icon, std::nullopt));
}

void LumoVectorView::applyIllustration(const LumoIllustration& illustration,
                                       std::optional<LumoScalingStyle> scalingStyle, const LumoColor& tintColor) {
    setImage(makeUIImage(illustration, std::nullopt));
    setScalingStyle(scalingStyle);
    setTintColor(makeUIColor(tintColor));
    // Read back after setImage, because the target comes from the image now shown. A missing asset
    // gives none, which also clears a target left by an earlier icon or illustration and returns
    // sizing to the image view.
    const UIKit::UIImageRef& shown = image();
    setTargetContentSize(shown ? std::optional(shown->size()) : std::nullopt);
}

CoreGraphics::CGSize LumoVectorView::intrinsicContentSize() const {
    if (intrinsicContentSize_) return *intrinsicContentSize_;
    return UIImageView::intrinsicContentSize();
}

CoreGraphics::CGSize LumoVectorView::sizeThatFits(CoreGraphics::CGSize size) const {
    if (intrinsicContentSize_) return *intrinsicContentSize_;
    return UIImageView::sizeThatFits(size);
}

void LumoVectorView::traitCollectionDidChange(const std::optional<UIKit::UITraitCollection>& previous) {
    UIImageView::traitCollectionDidChange(previous);
    // Only the text size category feeds the scaling, so a change between light and dark skips the
    // work. With no previous traits there is nothing to compare, and the size is recalculated.
    if (!previous || previous->preferredContentSizeCategory != traitCollection().preferredContentSizeCategory) {
        recalculate();
    }
}

void LumoVectorView::willMoveToWindow(const std::shared_ptr<UIKit::UIWindow>& newWindow) {
    UIImageView::willMoveToWindow(newWindow);
    // The text size may have changed while the view was off screen.
    if (newWindow) recalculate();
}

// Overwrites the priority on both axes, including one a caller set by hand, each time a target is
// written.
void LumoVectorView::updateContentHuggingPriority() {
    const UIKit::UILayoutPriority priority =
        targetContentSize_ ? UIKit::UILayoutPriority::defaultHigh() : UIKit::UILayoutPriority::defaultLow();
    setContentHuggingPriority(priority, UIKit::UILayoutConstraintAxis::horizontal);
    setContentHuggingPriority(priority, UIKit::UILayoutConstraintAxis::vertical);
}

// With a 24 by 24 target, a curve that scales 24 to 36 gives 36 by 36, and no curve gives 24 by 24
// at every text size. Each side is scaled on its own, for this view's traits. None means no target
// and hands sizing back to the image view.
std::optional<CoreGraphics::CGSize> LumoVectorView::calculateIntrinsicContentSize() const {
    if (!targetContentSize_) return std::nullopt;
    if (!scalingStyle_) return targetContentSize_;
    const UIKit::UIFontMetrics metrics = makeUIFontMetrics(*scalingStyle_);
    const UIKit::UITraitCollection& traits = traitCollection();
    const CoreGraphics::CGFloat width = metrics.scaledValue(targetContentSize_->width, traits);
    const CoreGraphics::CGFloat height = metrics.scaledValue(targetContentSize_->height, traits);
    return CoreGraphics::CGSize{width, height};
}

void LumoVectorView::setIntrinsicContentSize(std::optional<CoreGraphics::CGSize> size) {
    // Skipping equal sizes avoids a layout pass for each repeated recalculation, such as
    // re-entering a window at the same text size.
    if (size == intrinsicContentSize_) return;
    intrinsicContentSize_ = size;
    invalidateIntrinsicContentSize();
}

void LumoVectorView::recalculate() { setIntrinsicContentSize(calculateIntrinsicContentSize()); }

} // namespace LumoCore
