/*
 * Passes a gesture's progress on to the running transition's context, held weakly from
 * startInteractiveTransition until finish or cancel lets it go.
 */
#include "Platform/UIKit/Controllers/UIPercentDrivenInteractiveTransition.hpp"

#include "Platform/UIKit/Controllers/UIViewControllerContextTransitioning.hpp"

#include <algorithm>

namespace UIKit {

void UIPercentDrivenInteractiveTransition::startInteractiveTransition(
    const std::shared_ptr<UIViewControllerContextTransitioning>& context) {
    context_ = context;
    percentComplete_ = 0;
}

void UIPercentDrivenInteractiveTransition::update(double percentComplete) {
    const auto context = context_.lock();
    if (!context) return;
    // A fraction of 1.3 is kept and passed on as 1, and -0.2 as 0.
    percentComplete_ = std::clamp(percentComplete, 0.0, 1.0);
    context->updateInteractiveTransition(percentComplete_);
}

void UIPercentDrivenInteractiveTransition::finish() {
    // Released first: the end may start another transition with this controller.
    const auto context = context_.lock();
    context_.reset();
    if (context) context->finishInteractiveTransition();
}

void UIPercentDrivenInteractiveTransition::cancel() {
    const auto context = context_.lock();
    // Released before the call, as in finish(), so a later update() or second cancel() finds no
    // context.
    context_.reset();
    if (context) context->cancelInteractiveTransition();
}

} // namespace UIKit
