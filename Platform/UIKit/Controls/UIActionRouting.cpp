/*
 * Sends targetless actions through one replaceable route shared by the whole process, or through
 * UIResponder's default while that route is empty. sendAlongResponderChain does not consult the
 * route.
 */
#include "Platform/UIKit/Controls/UIActionRouting.hpp"

#include "Platform/UIKit/View/UIResponder.hpp"

#include <memory>

namespace UIKit {

UIActionRouting::Route& UIActionRouting::route() {
    static Route installed;
    return installed;
}

bool UIActionRouting::sendToFirstResponder(const Selector& action, UIResponder* sender, const UIEvent* event) {
    // Copied, so that a route may replace itself while it runs.
    if (Route installed = route()) return installed(action, sender, event);
    return UIResponder::sendActionToFirstResponder(action, sender, event);
}

// The parameter hides the function of the same name, hence the qualified call.
void UIActionRouting::setRoute(Route route) { UIActionRouting::route() = std::move(route); }

bool UIActionRouting::sendAlongResponderChain(const Selector& action, UIResponder& start, UIResponder* sender,
                                              const UIEvent* event) {
    // Holding the target here keeps it alive while it performs the action.
    const std::shared_ptr<UIResponder> target = start.targetForAction(action, sender);
    return target && target->performActionIfAble(action, sender, event);
}

} // namespace UIKit
