#pragma once

#include "Platform/UIKit/Controllers/UIModalPresentationStyle.hpp"
#include "Platform/UIKit/Controllers/UITransitionContextViewControllerKey.hpp"
#include "Platform/UIKit/Controllers/UITransitionContextViewKey.hpp"

#include <memory>

namespace UIKit {

class UIView;
class UIViewController;

// What the blocks given to a transition coordinator learn about the transition.
class UIViewControllerTransitionCoordinatorContext {
public:
    virtual ~UIViewControllerTransitionCoordinatorContext() = default;

    virtual bool isAnimated() const = 0;
    // True while a person drives the transition (until it is finished or cancelled).
    virtual bool isInteractive() const = 0;
    virtual bool initiallyInteractive() const = 0;
    // True once the transition was cancelled: in the completions of a cancelled transition.
    virtual bool isCancelled() const = 0;
    virtual double transitionDuration() const = 0;
    virtual double percentComplete() const = 0;
    virtual UIModalPresentationStyle presentationStyle() const = 0;
    // None for a transition without controllers (a size change).
    virtual std::shared_ptr<UIViewController> viewController(UITransitionContextViewControllerKey key) const = 0;
    virtual std::shared_ptr<UIView> view(UITransitionContextViewKey key) const = 0;
    virtual std::shared_ptr<UIView> containerView() const = 0;
};

} // namespace UIKit
