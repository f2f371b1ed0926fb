#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"
#include "Platform/UIKit/Alerts/UIAlertAction.hpp"
#include "Platform/UIKit/Alerts/UIAlertController.hpp"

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
} // namespace UIKit

namespace TesselAppBase {

// An alert controller with the actions in order and, when asked, a last Cancel button (cancel
// style, no handler). The anchor is set only when both the rectangle and the view are given and
// the style has a popover (an action sheet). Button texts come from the string catalogue.
std::shared_ptr<UIKit::UIAlertController> makeUIAlertController(
    UIKit::UIAlertController::Style preferredStyle, std::optional<std::string> title,
    std::optional<std::string> message, const std::vector<std::shared_ptr<UIKit::UIAlertAction>>& actions,
    bool includeDefaultCancelAction, std::optional<CoreGraphics::CGRect> fromRect,
    const std::shared_ptr<UIKit::UIView>& inView);

} // namespace TesselAppBase

// The app's alert builders: fixed button texts, styles and order. Each gives a new controller.
namespace TesselAppBase::UIAlertController {

using Handler = std::function<void()>;

std::shared_ptr<UIKit::UIAlertController> alert(std::optional<std::string> title, std::optional<std::string> message,
                                                const std::vector<std::shared_ptr<UIKit::UIAlertAction>>& actions,
                                                bool includeDefaultCancelAction = false);

std::shared_ptr<UIKit::UIAlertController> actionSheet(std::optional<std::string> title,
                                                      std::optional<std::string> message,
                                                      const std::vector<std::shared_ptr<UIKit::UIAlertAction>>& actions,
                                                      bool includeDefaultCancelAction,
                                                      std::optional<CoreGraphics::CGRect> fromRect,
                                                      const std::shared_ptr<UIKit::UIView>& inView);

// One Confirm button, cancel style, running the handler (when there is one) once tapped.
std::shared_ptr<UIKit::UIAlertController> dismissableAlert(std::optional<std::string> title,
                                                           std::optional<std::string> message,
                                                           Handler confirmHandler = nullptr);

// dismissableAlert under the error's alert title, with its errorDescription as the message.
std::shared_ptr<UIKit::UIAlertController> error(const Foundation::LocalizedError& error,
                                                Handler confirmHandler = nullptr);

// The error's alert title and errorDescription with Retry (default style), then Cancel (cancel
// style).
std::shared_ptr<UIKit::UIAlertController> retriableError(const Foundation::LocalizedError& error, Handler retryHandler,
                                                         Handler cancellationHandler = nullptr);

} // namespace TesselAppBase::UIAlertController
