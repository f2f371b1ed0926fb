#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Controllers/UIViewControllerTransitionCoordinatorContext.hpp"

#include <memory>

namespace UIKit {

class UIViewController;

// What an animation controller (and an interaction controller) works with: the container in
// which the transition happens, the two controllers and their views, and the calls that report
// progress and the end.
class UIViewControllerContextTransitioning : public virtual UIViewControllerTransitionCoordinatorContext {
public:
    virtual bool transitionWasCancelled() const = 0;

    // The interaction's reports; the transition's animation runs when it is finished or cancelled.
    virtual void updateInteractiveTransition(double percentComplete) = 0;
    virtual void finishInteractiveTransition() = 0;
    virtual void cancelInteractiveTransition() = 0;

    // The animation controller calls this once its animation is over: true when the transition
    // took place, false when it was cancelled. Later calls are ignored.
    virtual void completeTransition(bool didComplete) = 0;

    // Where the controller's view starts and ends (the zero rectangle where the transition does
    // not say: the to-controller's start, the from-controller's end).
    virtual CoreGraphics::CGRect initialFrame(const std::shared_ptr<UIViewController>& controller) const = 0;
    virtual CoreGraphics::CGRect finalFrame(const std::shared_ptr<UIViewController>& controller) const = 0;
};

} // namespace UIKit
