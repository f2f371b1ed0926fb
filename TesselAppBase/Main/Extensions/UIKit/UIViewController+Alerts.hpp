#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Alerts/UIAlertAction.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Foundation {
class LocalizedError;
} // namespace Foundation

namespace UIKit {
class UIView;
class UIViewController;
} // namespace UIKit

// Shortcuts that build one of the app's alerts (UIAlertController+Utils.hpp) with the arguments
// as given and present it from the controller, animated, with no completion. Main thread.
namespace TesselAppBase {

void present(UIKit::UIViewController& presenter, const Foundation::LocalizedError& error,
             std::function<void()> confirmHandler = nullptr);

void presentDismissAlert(UIKit::UIViewController& presenter, std::optional<std::string> title,
                         std::optional<std::string> message, std::function<void()> confirmHandler = nullptr);

void presentAlert(UIKit::UIViewController& presenter, std::optional<std::string> title,
                  std::optional<std::string> message, const std::vector<std::shared_ptr<UIKit::UIAlertAction>>& actions,
                  bool includeDefaultCancelAction = false);

void presentActionSheet(UIKit::UIViewController& presenter, const CoreGraphics::CGRect& fromRect,
                        const std::shared_ptr<UIKit::UIView>& inView, std::optional<std::string> title,
                        std::optional<std::string> message,
                        const std::vector<std::shared_ptr<UIKit::UIAlertAction>>& actions,
                        bool includeDefaultCancelAction = false);

} // namespace TesselAppBase
