#include "Platform/UIKit/Controllers/Detail/BlockTransitionAnimator.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/DispatchTime.hpp"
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
    // The clock ends the transition, also when the block changed nothing animatable.
    Dispatch::DispatchQueue::main().asyncAfter(Dispatch::DispatchTime::now() + duration_, [context] {
        context->completeTransition(!context->transitionWasCancelled());
    });
}

} // namespace UIKit::detail
