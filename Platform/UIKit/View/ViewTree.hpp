#pragma once

#include "Platform/UIKit/Traits/UITraitCollection.hpp"

#include <cstddef>
#include <memory>

namespace UIKit {
class UIView;
class UIWindow;
}

namespace UIKit::detail {

// The walks over a view tree that several members share: moving a view with its callbacks,
// trait and safe-area propagation, and the layout pass with its end-of-turn scheduling.
class ViewTree {
public:
    ViewTree() = delete;

    // Moves the view into `superview` at `index` (clamped), or out of its superview when none.
    static void move(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& superview, size_t index);

    static void insertSubview(UIView& superview, const std::shared_ptr<UIView>& view, size_t index);

    // Gives the view and its subtree the inherited traits, telling each view that changes.
    static void propagateTraits(UIView& view, const UITraitCollection& inherited);
    // tintColorDidChange for the view and every view below it that inherits its tint.
    static void tellTintChanged(UIView& view);
    // Tells every view of the subtree whose safe-area insets changed.
    static void updateSafeAreas(UIView& view);

    // The view and its ancestors learn that something below needs layout; the window's pass is
    // scheduled.
    static void noteNeedsLayout(UIView& view);
    // Runs the pass rooted at the view.
    static void runPass(UIView& root);
};

} // namespace UIKit::detail
