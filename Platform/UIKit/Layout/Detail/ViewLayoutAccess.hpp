/*
 * Gives the constraint code one narrow way to the private layout members of views and guides.
 */
#pragma once

#include "Platform/UIKit/Layout/UILayoutGuide.hpp"
#include "Platform/UIKit/View/UIView.hpp"

namespace UIKit::detail {

// The constraint layer's access to a view's private layout members.
struct ViewLayoutAccess {
    // Null until state() has made one, so a caller can look without creating layout state for the
    // view.
    static ViewLayoutState* existing(const UIView& view) { return view.layoutState_.get(); }
    static ViewLayoutState& state(UIView& view);
    static const std::vector<std::shared_ptr<UIView>>& subviews(const UIView& view) { return view.subviews_; }
    static LayoutItem* guideItem(const UILayoutGuide& guide) { return guide.item_.get(); }
    static void setNeedsUpdateConstraintsFlag(UIView& view, bool needs) { view.needsUpdateConstraints_ = needs; }
};

} // namespace UIKit::detail
