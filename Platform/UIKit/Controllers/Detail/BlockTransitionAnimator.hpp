#pragma once

#include "Platform/UIKit/Controllers/UIViewControllerAnimatedTransitioning.hpp"

#include <functional>
#include <memory>

namespace UIKit::detail {

// The platform's own animation of a transition: `animations` runs in a view animation of the
// duration (without animation when the transition is not animated), and the transition completes
// when the duration has passed on the dispatch clock (at once when not animated), whatever the
// block changed. `animations` may look at transitionWasCancelled() to run backwards: a cancelled
// transition runs it once more at its end, without animation, so that the views are where they
// started. `prepare` runs first, without animation, to put the views where the animation starts.
class BlockTransitionAnimator final : public UIViewControllerAnimatedTransitioning {
public:
    using Animations = std::function<void(UIViewControllerContextTransitioning& context)>;

    BlockTransitionAnimator(double duration, Animations animations, Animations prepare = nullptr);

    double transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
    void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;

private:
    double duration_;
    Animations animations_;
    Animations prepare_;
};

} // namespace UIKit::detail
