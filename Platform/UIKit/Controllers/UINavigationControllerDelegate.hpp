#pragma once

#include "Platform/UIKit/Controllers/UINavigationControllerOperation.hpp"

#include <memory>

namespace UIKit {

class UINavigationController;
class UIViewController;
class UIViewControllerAnimatedTransitioning;
class UIViewControllerInteractiveTransitioning;

// Told around every change of the shown controller, and asked for a custom transition.
class UINavigationControllerDelegate {
public:
    virtual ~UINavigationControllerDelegate() = default;

    // Before the transition starts (its coordinator already exists when animated).
    virtual void navigationControllerWillShow(UINavigationController& navigationController,
                                              UIViewController& viewController, bool animated) {
        (void)navigationController;
        (void)viewController;
        (void)animated;
    }
    // After the transition finished (not after a cancelled one).
    virtual void navigationControllerDidShow(UINavigationController& navigationController,
                                             UIViewController& viewController, bool animated) {
        (void)navigationController;
        (void)viewController;
        (void)animated;
    }
    // None: the platform's own slide.
    virtual std::shared_ptr<UIViewControllerAnimatedTransitioning> navigationControllerAnimationControllerFor(
        UINavigationController& navigationController, UINavigationControllerOperation operation,
        const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& to) {
        (void)navigationController;
        (void)operation;
        (void)from;
        (void)to;
        return nullptr;
    }
    // Asked only when the animation controller came from the delegate.
    virtual std::shared_ptr<UIViewControllerInteractiveTransitioning> navigationControllerInteractionControllerFor(
        UINavigationController& navigationController,
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animationController) {
        (void)navigationController;
        (void)animationController;
        return nullptr;
    }
};

} // namespace UIKit
