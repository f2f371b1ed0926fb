/*
 * Builds the margins and safe-area guides of a view and computes the insets that place them inside
 * it. The insets are read from the owner at each call and not cached here, so they must be asked
 * for again after a change.
 */
#include "Platform/UIKit/Layout/Detail/SystemLayoutGuide.hpp"

#include "Platform/UIKit/View/UIView.hpp"

namespace UIKit::detail {

std::shared_ptr<UILayoutGuide> SystemLayoutGuide::make(Kind kind, const std::shared_ptr<UIView>& owner) {
    auto guide = std::make_shared<SystemLayoutGuide>(kind);
    guide->setIdentifier(kind == Kind::layoutMargins ? "UIViewLayoutMarginsGuide" : "UIViewSafeAreaLayoutGuide");
    guide->attachToOwningView(owner);
    return guide;
}

std::optional<UIEdgeInsets> SystemLayoutGuide::systemInsets() const {
    const auto owner = owningView();
    if (!owner) return UIEdgeInsets::zero();
    const UIEdgeInsets safe = owner->safeAreaInsets();
    if (kind_ == Kind::safeArea) return safe;
    UIEdgeInsets margins = owner->layoutMargins();
    // Margins measured from the safe area's edges, as the platform does by default.
    if (owner->insetsLayoutMarginsFromSafeArea()) {
        // With a top margin of 8 and a top safe area of 44, the guide starts 52 below the view's
        // top.
        margins = {margins.top + safe.top, margins.left + safe.left, margins.bottom + safe.bottom,
                   margins.right + safe.right};
    }
    return margins;
}

} // namespace UIKit::detail
