/*
 * Builds the two layout guides of a scroll view, which follow its geometry in different ways. The
 * frame guide cancels the content offset through its insets, while the content guide is pinned by
 * constraints to the owner's left and top edges. Both are attached to the owner before they are
 * returned.
 */
#include "Platform/UIKit/ScrollView/ScrollViewLayoutGuides.hpp"

#include "Platform/UIKit/Layout/NSLayoutConstraint.hpp"
#include "Platform/UIKit/Layout/NSLayoutXAxisAnchor.hpp"
#include "Platform/UIKit/Layout/NSLayoutYAxisAnchor.hpp"
#include "Platform/UIKit/ScrollView/UIScrollView.hpp"

namespace UIKit::detail {

std::shared_ptr<UILayoutGuide> ScrollViewFrameLayoutGuide::make(const std::shared_ptr<UIScrollView>& owner) {
    auto guide = std::make_shared<ScrollViewFrameLayoutGuide>();
    guide->setIdentifier("UIScrollView-frameLayoutGuide");
    guide->attachToOwningView(owner);
    return guide;
}

std::optional<UIEdgeInsets> ScrollViewFrameLayoutGuide::systemInsets() const {
    const auto owner = owningView();
    if (!owner) return UIEdgeInsets::zero();
    // The owner's edges are the content's; the visible area is shifted by the offset.
    const CoreGraphics::CGPoint offset = owner->bounds().origin;
    // At an offset of (0, 30) the top inset is 30 and the bottom one -30, so the area moves down
    // by 30 and keeps its height.
    return UIEdgeInsets{offset.y, offset.x, -offset.y, -offset.x};
}

std::shared_ptr<UILayoutGuide> ScrollViewContentLayoutGuide::make(const std::shared_ptr<UIScrollView>& owner) {
    auto guide = std::make_shared<ScrollViewContentLayoutGuide>();
    guide->setIdentifier("UIScrollView-contentLayoutGuide");
    guide->attachToOwningView(owner);
    NSLayoutConstraint::activate({guide->leftAnchor()->constraintEqualTo(owner->leftAnchor()),
                                  guide->topAnchor()->constraintEqualTo(owner->topAnchor())});
    return guide;
}

} // namespace UIKit::detail
