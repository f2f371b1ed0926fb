/*
 * Puts a controller on screen in a fresh window and works out which controller the status bar
 * listens to. The search goes up through presentations first and down through children second, and
 * the style is then asked of the controller it ends at.
 */
#include "Platform/UIKit/Testing/ControllerTesting.hpp"

#include "Platform/Dispatch/MainQueue.hpp"
#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

namespace UIKit::Testing {

std::shared_ptr<UIWindow> showInWindow(const std::shared_ptr<UIViewController>& root, CoreGraphics::CGSize size) {
    auto window = make<UIWindow>(CoreGraphics::CGRect{{0, 0}, size});
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    // Work queued on the main queue while the window came up runs here, before the test gets the
    // window.
    Dispatch::MainQueue::drain();
    return window;
}

std::shared_ptr<UIViewController> statusBarStyleController(const UIWindow& window) {
    auto controller = window.rootViewController();
    if (!controller) return nullptr;
    for (auto presented = controller->presentedViewController(); presented;
         presented = presented->presentedViewController()) {
        // The first presentation of another style ends the walk, even when a full-screen one lies
        // above it.
        const auto style = presented->modalPresentationStyle();
        if (style != UIModalPresentationStyle::fullScreen && style != UIModalPresentationStyle::overFullScreen) break;
        controller = presented;
    }
    // Bounded, so that a controller naming itself (or a cycle) cannot hang the test.
    for (int depth = 0; depth < 64; ++depth) {
        auto child = controller->childForStatusBarStyle();
        // No child, or the controller itself, means that this controller decides.
        if (!child || child == controller) break;
        controller = child;
    }
    return controller;
}

UIStatusBarStyle statusBarStyle(const UIWindow& window) {
    const auto controller = statusBarStyleController(window);
    return controller ? controller->preferredStatusBarStyle() : UIStatusBarStyle::default_;
}

} // namespace UIKit::Testing
