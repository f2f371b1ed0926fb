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
};

} // namespace UIKit
