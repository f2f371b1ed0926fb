#pragma once

#include "Platform/CoreGraphics/CGSize.hpp"
#include "Platform/UIKit/Controllers/UIStatusBarStyle.hpp"

#include <memory>

namespace UIKit {
class UIViewController;
class UIWindow;
} // namespace UIKit

// A test's hand on controllers as a person sees them: a screen shown in a window, and what the
// status bar would show.
namespace UIKit::Testing {

// A new key window of the size, shown, with the controller as its root (its appearance done),
// the main queue drained.
// The window is held by nobody else: keep it.
[[nodiscard]] std::shared_ptr<UIWindow> showInWindow(const std::shared_ptr<UIViewController>& root,
                                       CoreGraphics::CGSize size = {375, 667});

// The controller that decides the window's status bar style: from the root through full-screen
// presentations, then down childForStatusBarStyle. None without a root.
std::shared_ptr<UIViewController> statusBarStyleController(const UIWindow& window);
UIStatusBarStyle statusBarStyle(const UIWindow& window);

} // namespace UIKit::Testing
