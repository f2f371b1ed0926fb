/*
 * Decides whether the bottom bar hides from the controller's two preferences and, where they leave
 * it open, from its place in the navigation stack.
 */
#include "TesselAppBase/Main/Views/BottomBarVisibility.hpp"

#include "Platform/UIKit/Controllers/UINavigationController.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"

namespace TesselAppBase {

bool BottomBarVisibility::shouldHideBottomBarWhenPushed() const {
    if (!prefersBottomBarHidden()) return false;
    if (definesBottomBarVisibilityContext()) return true;
    const auto* controller = dynamic_cast<const UIKit::UIViewController*>(this);
    if (!controller) return false;
    const auto navigationController = controller->navigationController();
    // With A below B on the stack, B gives true and A gives false.
    return navigationController && navigationController->topViewController().get() == controller;
}

} // namespace TesselAppBase
