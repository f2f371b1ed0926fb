#pragma once

#include <memory>

namespace UIKit {
class UIViewController;
} // namespace UIKit

namespace TesselAppBase {

// The end of the presentation chain that starts at `controller`: follows presentedViewController
// until there is none or the next one is being dismissed, so a screen on its way out is never
// returned, its presenter is. A null `controller` gives null. Main thread.
std::shared_ptr<UIKit::UIViewController> findTopPresentedViewController(
    const std::shared_ptr<UIKit::UIViewController>& controller);

// findTopPresentedViewController applied to `controller`.
std::shared_ptr<UIKit::UIViewController> topPresentedViewController(
    const std::shared_ptr<UIKit::UIViewController>& controller);

} // namespace TesselAppBase
