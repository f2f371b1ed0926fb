/*
 * Forwards border width and corner radius to the layer, and keeps a border colour in step with the
 * appearance. setBorderColor() holds the colour as given, resolves it for the current traits and
 * remembers the resolved object it put on the layer. A later appearance change resolves the held
 * colour again only while that same object is still there, so a direct write to the layer stops
 * the updates.
 */
#include "LumoCore/Main/Components/LumoView.hpp"

#include "Platform/Foundation/System/ProcessInfo.hpp"
#include "Platform/UIKit/QuartzCore/CALayer.hpp"
#include "Platform/UIKit/Color/UIColorFromCGColor.hpp"

#include <utility>

namespace LumoCore {

LumoView::LumoView() = default;

LumoView::LumoView(const CoreGraphics::CGRect& frame) : UIView(frame) {}

LumoView::~LumoView() = default;

CoreGraphics::CGFloat LumoView::borderWidth() const { return layer().borderWidth(); }

void LumoView::setBorderWidth(CoreGraphics::CGFloat width) { layer().setBorderWidth(width); }

CoreGraphics::CGFloat LumoView::cornerRadius() const { return layer().cornerRadius(); }

void LumoView::setCornerRadius(CoreGraphics::CGFloat radius) { layer().setCornerRadius(radius); }

bool LumoView::isAutoUpdatingBorderColor() const {
    // The held colour is tested first because after clearing, both the layer's colour and the
    // remembered one are null and would match. An equal colour in a different object does not
    // count as a match.
    return borderColorToApplyToLayer_ && layer().borderColor() == lastBorderColorSetOnLayer_;
}

void LumoView::setBorderColorOnLayer(UIKit::CGColorRef color) {
    // The layer is given the colour before the move below empties the parameter. Both writes
    // belong together, or the identity test would fail.
    layer().setBorderColor(color);
    lastBorderColorSetOnLayer_ = std::move(color);
}

UIKit::UIColorRef LumoView::borderColor() const {
    if (isAutoUpdatingBorderColor()) return borderColorToApplyToLayer_;
    const UIKit::CGColorRef& onLayer = layer().borderColor();
    return onLayer ? UIKit::makeUIColor(*onLayer) : nullptr;
}

void LumoView::setBorderColor(UIKit::UIColorRef color) {
    borderColorToApplyToLayer_ = std::move(color);
    // Resolved for this view's traits, as a later appearance change resolves it.
    setBorderColorOnLayer(borderColorToApplyToLayer_
                              ? borderColorToApplyToLayer_->resolvedColor(traitCollection())->cgColor()
                              : nullptr);
}

void LumoView::traitCollectionDidChange(const std::optional<UIKit::UITraitCollection>& previous) {
    UIView::traitCollectionDidChange(previous);
    // Before 13 there are no appearance changes.
    if (!Foundation::ProcessInfo::processInfo().isOperatingSystemAtLeast({13, 0, 0})) return;
    // The tracking test also guarantees that the held colour dereferenced below is not null.
    if (!traitCollection().hasDifferentColorAppearance(previous) || !isAutoUpdatingBorderColor()) return;
    setBorderColorOnLayer(borderColorToApplyToLayer_->resolvedColor(traitCollection())->cgColor());
}

} // namespace LumoCore
