/*
 * Swaps one child controller's view for another inside a container view. It describes the swap to
 * a ControllerTransition, which decides when it ends, and wraps the caller's didEnd in a step that
 * removes the losing view and closes the appearance callbacks. The coordinator is made first, then
 * come willBegin, the opening appearance callbacks, the placing of the to-view and finally
 * start().
 */
#include "Platform/UIKit/Controllers/Detail/ChildTransition.hpp"

#include "Platform/UIKit/Controllers/Detail/BlockTransitionAnimator.hpp"
#include "Platform/UIKit/Controllers/Detail/ControllerTransition.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/View/UIView.hpp"

#include <utility>

namespace UIKit::detail {

std::shared_ptr<ControllerTransition> ChildTransition::run(Setup setup) {
    const auto container = setup.container;
    const auto from = setup.from;
    const auto to = setup.to;
    const auto containerView = setup.containerView;
    const bool animated = setup.animated;
    // Callbacks only for a container on screen.
    const bool shown = container && container->isAppearingOrAppeared();

    // The outgoing view is not loaded just to be removed, while the incoming one has to exist.
    const std::shared_ptr<UIView> fromView = from ? from->viewIfLoaded() : nullptr;
    const std::shared_ptr<UIView> toView = to ? to->view() : nullptr;
    const CoreGraphics::CGRect toFrame =
        setup.toFinalFrame ? *setup.toFinalFrame : (containerView ? containerView->bounds() : CoreGraphics::CGRect::zero());

    ControllerTransition::Setup transition;
    transition.from = from;
    transition.to = to;
    transition.fromView = fromView;
    transition.toView = toView;
    transition.containerView = containerView;
    transition.animated = animated;
    transition.animator = setup.animator ? setup.animator
                                         : std::make_shared<BlockTransitionAnimator>(setup.duration, nullptr);
    transition.interactionController = setup.interactionController;
    transition.fromInitialFrame = fromView ? fromView->frame() : CoreGraphics::CGRect::zero();
    transition.fromFinalFrame = transition.fromInitialFrame;
    transition.toInitialFrame = toFrame;
    transition.toFinalFrame = toFrame;
    transition.participants = {container, from, to};
    transition.willEnd = std::move(setup.willEnd);
    transition.didEnd = [shown, from, to, fromView, toView, containerView,
                         didEnd = std::move(setup.didEnd)](bool completed) {
        if (completed) {
            // A from-view that was moved elsewhere during the transition is left there, and one
            // shared by both children must stay.
            if (fromView && fromView != toView && fromView->superview() == containerView) fromView->removeFromSuperview();
            if (shown && from) from->endAppearanceTransition();
            if (shown && to) to->endAppearanceTransition();
        } else {
            if (toView && toView != fromView) toView->removeFromSuperview();
            if (shown && to) {
                // The to-view had begun to appear, so the direction is reversed before it is
                // closed; the same goes for the from-view below.
                to->beginAppearanceTransition(false, true);
                to->endAppearanceTransition();
            }
            if (shown && from) {
                from->beginAppearanceTransition(true, true);
                from->endAppearanceTransition();
            }
        }
        if (didEnd) didEnd(completed);
    };
    // Made first, so that the appearance callbacks already see the coordinator.
    auto running = ControllerTransition::make(std::move(transition));
    if (setup.willBegin) setup.willBegin();
    if (shown && from) from->beginAppearanceTransition(false, animated);
    if (shown && to) to->beginAppearanceTransition(true, animated);
    if (toView && containerView) {
        // If run() is called inside an animation block, the to-view would otherwise slide in from
        // its old frame.
        UIView::performWithoutAnimation([&] { toView->setFrame(toFrame); });
        // insertSubviewBelow() needs the from-view as a sibling; without it the to-view is simply
        // added in front.
        if (setup.toViewBehind && fromView && fromView->superview() == containerView && fromView != toView) {
            containerView->insertSubviewBelow(toView, fromView);
        } else {
            containerView->addSubview(toView);
        }
    }
    // A transition without animation can end inside this call, so didEnd may have run before the
    // caller gets the returned object.
    running->start();
    return running;
}

} // namespace UIKit::detail
