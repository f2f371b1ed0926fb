#include "Platform/UIKit/Controllers/Detail/BlockTransitionAnimator.hpp"

#include "Platform/UIKit/Animation/Detail/AnimationContext.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerContextTransitioning.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <utility>

namespace UIKit::detail {

BlockTransitionAnimator::BlockTransitionAnimator(double duration, Animations animations, Animations prepare)
    : duration_(duration), animations_(std::move(animations)), prepare_(std::move(prepare)) {}

double BlockTransitionAnimator::transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>&) {
    return duration_;
}

void BlockTransitionAnimator::animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    if (!context) return;
    if (prepare_) UIView::performWithoutAnimation([&] { prepare_(*context); });
    const auto run = [&] {
        if (animations_) animations_(*context);
    };
    if (!context->isAnimated() || duration_ <= 0) {
        UIView::performWithoutAnimation(run);
        context->completeTransition(!context->transitionWasCancelled());
        return;
    }
    UIView::animate(duration_, run);
    // The animation's end (on the clock, or when an interaction lets it go) ends the transition,
    // also when the block changed nothing animatable.
    detail::AnimationContext::afterAnimation(duration_, [context, animations = animations_] {
        const bool cancelled = context->transitionWasCancelled();
        // A cancelled interaction ran back to the start on screen; the model goes there too.
        if (cancelled && animations) UIView::performWithoutAnimation([&] { animations(*context); });
        context->completeTransition(!cancelled);
    });
}

} // namespace UIKit::detail
