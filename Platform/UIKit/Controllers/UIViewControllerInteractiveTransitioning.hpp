#pragma once

#include <memory>

namespace UIKit {

class UIViewControllerContextTransitioning;

// An interaction controller: drives a transition through its context's interactive calls.
class UIViewControllerInteractiveTransitioning {
public:
    virtual ~UIViewControllerInteractiveTransitioning() = default;

    virtual void startInteractiveTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) = 0;
    virtual bool wantsInteractiveStart() const { return true; }
    // How fast the animation runs on from where the interaction left it (1: as fast as it would
    // have run there).
    virtual double completionSpeed() const { return 1; }
};

} // namespace UIKit
