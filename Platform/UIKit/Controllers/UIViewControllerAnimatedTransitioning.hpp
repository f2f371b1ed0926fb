#pragma once

#include <memory>

namespace UIKit {

class UIViewControllerContextTransitioning;

// An animation controller: animates a transition in its context's container and calls the
// context's completeTransition when done (with !transitionWasCancelled()).
class UIViewControllerAnimatedTransitioning {
public:
    virtual ~UIViewControllerAnimatedTransitioning() = default;

    virtual double transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>& context) = 0;
    virtual void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) = 0;
    virtual void animationEnded(bool transitionCompleted) { (void)transitionCompleted; }
};

} // namespace UIKit
