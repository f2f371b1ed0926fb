/*
 * Filters an event's touches by view or window, keeping their order; without a match the result is
 * empty.
 */
#include "Platform/UIKit/View/UIEvent.hpp"

#include "Platform/UIKit/View/UIWindow.hpp"

namespace UIKit {

UITouchSet UIEvent::touches(const UIView& view) const {
    UITouchSet result;
    for (const auto& touch : touches_) {
        // Compares identity, so a touch on a subview does not count for its superview.
        if (touch->view().get() == &view) result.push_back(touch);
    }
    return result;
}

UITouchSet UIEvent::touches(const UIWindow& window) const {
    UITouchSet result;
    for (const auto& touch : touches_) {
        if (touch->window().get() == &window) result.push_back(touch);
    }
    return result;
}

} // namespace UIKit
