/*
 * Builds an alert through the UIAlertController factories and presents it in the same call. Text
 * and handlers are moved into the factory, while action lists are passed by const reference and
 * stay with the caller. UIKit does not present from a controller that is already presenting, so
 * the presenter should be the top of its chain.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIViewController+Alerts.hpp"

#include "Platform/UIKit/Controllers/UIViewController.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIAlertController+Utils.hpp"

namespace TesselAppBase {

void present(UIKit::UIViewController& presenter, const Foundation::LocalizedError& error,
             std::function<void()> confirmHandler) {
    presenter.present(UIAlertController::error(error, std::move(confirmHandler)), true);
}

void presentDismissAlert(UIKit::UIViewController& presenter, std::optional<std::string> title,
                         std::optional<std::string> message, std::function<void()> confirmHandler) {
    presenter.present(UIAlertController::dismissableAlert(std::move(title), std::move(message), std::move(confirmHandler)),
                      true);
}

// The actions are not checked here. An alert that ends up with none leaves the user nothing to
// tap, so pass at least one or set includeDefaultCancelAction.
void presentAlert(UIKit::UIViewController& presenter, std::optional<std::string> title,
                  std::optional<std::string> message, const std::vector<std::shared_ptr<UIKit::UIAlertAction>>& actions,
                  bool includeDefaultCancelAction) {
    presenter.present(
        UIAlertController::alert(std::move(title), std::move(message), actions, includeDefaultCancelAction), true);
}

// Takes a rectangle and a view because UIKit shows action sheets as popovers on iPad, and a
// popover needs a place to point to.
void presentActionSheet(UIKit::UIViewController& presenter, const CoreGraphics::CGRect& fromRect,
                        const std::shared_ptr<UIKit::UIView>& inView, std::optional<std::string> title,
                        std::optional<std::string> message,
                        const std::vector<std::shared_ptr<UIKit::UIAlertAction>>& actions,
                        bool includeDefaultCancelAction) {
    presenter.present(UIAlertController::actionSheet(std::move(title), std::move(message), actions,
                                                     includeDefaultCancelAction, fromRect, inView),
                      true);
}

} // namespace TesselAppBase
