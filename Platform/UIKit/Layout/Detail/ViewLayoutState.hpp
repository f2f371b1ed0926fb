#pragma once

#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Layout/Detail/LayoutItem.hpp"
#include "Platform/UIKit/Layout/Solver/Constraint.hpp"
#include "Platform/UIKit/View/UILayoutPriority.hpp"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace UIKit {
class NSLayoutConstraint;
class UILayoutGuide;
class UIView;
} // namespace UIKit

namespace UIKit::detail {

// What the constraint layer keeps for one view (UIView::layoutState_), made on first use.
struct ViewLayoutState {
    explicit ViewLayoutState(UIView& owner) { item.view = &owner; }

    LayoutItem item;
    // The active constraints whose holder this view is.
    std::vector<std::shared_ptr<NSLayoutConstraint>> held;
    std::vector<std::shared_ptr<UILayoutGuide>> guides;
    // Guides the system places on this view (margins, safe area, a scroll view's own ones).
    std::vector<std::weak_ptr<UILayoutGuide>> systemGuides;
    std::shared_ptr<UILayoutGuide> marginsGuide;
    std::shared_ptr<UILayoutGuide> safeAreaGuide;

    // Hugging and compression resistance: width <=, width >=, height <=, height >=.
    std::array<std::optional<Layout::Constraint>, 4> intrinsic;
    std::array<UILayoutPriority, 4> intrinsicPriorities;
    CoreGraphics::CGSize intrinsicSize{-1, -1};
    // The bounds width when the intrinsic size was read: a size that depends on the width (text
    // that wraps) is read again once the width changed.
    CoreGraphics::CGFloat measuredWidth = -1;
    bool intrinsicDirty = false;
    bool pending = false;
    bool updateListed = false;
};

} // namespace UIKit::detail
