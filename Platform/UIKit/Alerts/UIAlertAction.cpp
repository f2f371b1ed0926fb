/*
 * Stores an action's enabled flag and hands it on to those of its buttons still alive.
 */
#include "Platform/UIKit/Alerts/UIAlertAction.hpp"

#include "Platform/UIKit/Controls/UIControl.hpp"

namespace UIKit {

void UIAlertAction::setEnabled(bool enabled) {
    enabled_ = enabled;
    for (const auto& weak : buttons_) {
        if (const auto button = weak.lock()) button->setEnabled(enabled);
    }
}

} // namespace UIKit
