/*
 * Walks from a controller up through the controllers presented over it and returns the last one
 * that is staying.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIViewController+TopPresented.hpp"

#include "Platform/UIKit/Controllers/UIViewController.hpp"

namespace TesselAppBase {

std::shared_ptr<UIKit::UIViewController> findTopPresentedViewController(
    const std::shared_ptr<UIKit::UIViewController>& controller) {
    std::shared_ptr<UIKit::UIViewController> current = controller;
    while (current) {
        std::shared_ptr<UIKit::UIViewController> presented = current->presentedViewController();
        // If A presents B and B presents C while C is being dismissed, the result is B. The
        // starting controller itself is not tested.
        if (!presented || presented->isBeingDismissed()) break;
        current = std::move(presented);
    }
    return current;
}

std::shared_ptr<UIKit::UIViewController> topPresentedViewController(
    const std::shared_ptr<UIKit::UIViewController>& controller) {
    return findTopPresentedViewController(controller);
}

} // namespace TesselAppBase
