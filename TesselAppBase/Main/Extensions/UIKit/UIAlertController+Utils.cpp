/*
 * Builds alerts and action sheets in which makeUIAlertController() does the assembly and the other
 * functions choose style, buttons and texts. The error variants take their texts from a
 * LocalizedError and go through alert(), directly or by way of dismissableAlert(). Nothing here
 * presents a controller; each function returns it to the caller. Handlers without parameters are
 * adapted to UIKit's action handlers on the way.
 */
#include "TesselAppBase/Main/Extensions/UIKit/UIAlertController+Utils.hpp"

#include "Platform/Foundation/Errors/LocalizedError.hpp"
#include "Platform/UIKit/Alerts/UIPopoverPresentationController.hpp"
#include "Platform/UIKit/View/Make.hpp"
#include "Platform/UIKit/View/UIView.hpp"
#include "TesselAppBase/Main/Errors/LocalizedError+Utils.hpp"
#include "TesselAppBase/Main/Extensions/UIKit/UIPopoverPresentationController+Source.hpp"
#include "TesselResources/Main/R.hpp"

namespace TesselAppBase {

namespace detail {

// Adapts a handler without parameters to one that receives the action. The handler moves into the
// closure, so whatever it captures lives as long as the action holds it.
UIKit::UIAlertAction::Handler alertActionHandler(UIAlertController::Handler handler) {
    // An empty handler must stay empty: wrapped in the lambda, it would throw
    // std::bad_function_call when the button is tapped.
    if (!handler) return nullptr;
    return [handler = std::move(handler)](UIKit::UIAlertAction&) { handler(); };
}

} // namespace detail

// The shared assembly step: it creates the controller, anchors its popover if there is one, then
// adds the buttons in the order given, with the default cancel button last.
std::shared_ptr<UIKit::UIAlertController> makeUIAlertController(
    UIKit::UIAlertController::Style preferredStyle, std::optional<std::string> title,
    std::optional<std::string> message, const std::vector<std::shared_ptr<UIKit::UIAlertAction>>& actions,
    bool includeDefaultCancelAction, std::optional<CoreGraphics::CGRect> fromRect,
    const std::shared_ptr<UIKit::UIView>& inView) {
    auto controller = UIKit::make<UIKit::UIAlertController>(std::move(title), std::move(message), preferredStyle);
    // Both the rectangle and its view are needed, since the rectangle is in that view's
    // coordinates. With only one of them the popover stays without a source, and UIKit raises an
    // exception when an action sheet is presented as a popover, as on iPad, without one.
    if (fromRect && inView) {
        // The popover controller is null when the alert is not shown as a popover, so it is
        // checked before use.
        if (const auto& popover = controller->popoverPresentationController())
            setSource(*popover, UIPopoverPresentationController::Source::view(inView, *fromRect));
    }
    for (const auto& action : actions) controller->addAction(action);
    // UIKit accepts a single cancel-style action per controller and raises an exception on a
    // second, so pass false when `actions` already holds one.
    if (includeDefaultCancelAction) {
        controller->addAction(UIKit::UIAlertAction::make(TesselResources::R::string::localizable::commonCancel(),
                                                         UIKit::UIAlertAction::Style::cancel));
    }
    return controller;
}

} // namespace TesselAppBase

namespace TesselAppBase::UIAlertController {

std::shared_ptr<UIKit::UIAlertController> alert(std::optional<std::string> title, std::optional<std::string> message,
                                                const std::vector<std::shared_ptr<UIKit::UIAlertAction>>& actions,
                                                bool includeDefaultCancelAction) {
    // Alerts are centred on the screen and need no anchor, so the rectangle and view stay empty
    // and the popover step is skipped.
    return makeUIAlertController(UIKit::UIAlertController::Style::alert, std::move(title), std::move(message), actions,
                                 includeDefaultCancelAction, std::nullopt, nullptr);
}

std::shared_ptr<UIKit::UIAlertController> actionSheet(std::optional<std::string> title,
                                                      std::optional<std::string> message,
                                                      const std::vector<std::shared_ptr<UIKit::UIAlertAction>>& actions,
                                                      bool includeDefaultCancelAction,
                                                      std::optional<CoreGraphics::CGRect> fromRect,
                                                      const std::shared_ptr<UIKit::UIView>& inView) {
    return makeUIAlertController(UIKit::UIAlertController::Style::actionSheet, std::move(title), std::move(message),
                                 actions, includeDefaultCancelAction, fromRect, inView);
}

std::shared_ptr<UIKit::UIAlertController> dismissableAlert(std::optional<std::string> title,
                                                           std::optional<std::string> message,
                                                           Handler confirmHandler) {
    // The only button has the cancel style although its text confirms. It therefore already takes
    // the controller's one cancel place. An empty confirmHandler gives a button that just closes
    // the alert.
    auto confirm = UIKit::UIAlertAction::make(TesselResources::R::string::localizable::commonAlertConfirm(),
                                              UIKit::UIAlertAction::Style::cancel,
                                              detail::alertActionHandler(std::move(confirmHandler)));
    return alert(std::move(title), std::move(message), {confirm});
}

std::shared_ptr<UIKit::UIAlertController> error(const Foundation::LocalizedError& error, Handler confirmHandler) {
    // The parameter hides this function's own name, so `error` in the body means the error object.
    return dismissableAlert(title(error), error.errorDescription(), std::move(confirmHandler));
}

std::shared_ptr<UIKit::UIAlertController> retriableError(const Foundation::LocalizedError& error, Handler retryHandler,
                                                         Handler cancellationHandler) {
    namespace localizable = TesselResources::R::string::localizable;
    // Retry has the default style and cancel the cancel style, which lets UIKit place and
    // emphasise the two itself. Either handler may be empty; its button then only dismisses the
    // alert.
    auto retry = UIKit::UIAlertAction::make(localizable::commonRetry(), UIKit::UIAlertAction::Style::default_,
                                            detail::alertActionHandler(std::move(retryHandler)));
    auto cancel = UIKit::UIAlertAction::make(localizable::commonCancel(), UIKit::UIAlertAction::Style::cancel,
                                             detail::alertActionHandler(std::move(cancellationHandler)));
    // The cancel button is built here, not left to the default one, because the default carries no
    // handler and cancellationHandler would never run.
    return alert(title(error), error.errorDescription(), {retry, cancel});
}

} // namespace TesselAppBase::UIAlertController
