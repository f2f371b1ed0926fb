#include "Platform/UIKit/Testing/AlertTesting.hpp"

#include "Platform/UIKit/Alerts/UIAlertController.hpp"

namespace UIKit::Testing {

bool tapAlertAction(UIAlertController& alert, const std::string& title) {
    for (const auto& action : alert.actions()) {
        if (action->title() == title && action->isEnabled()) return alert.tapAction(action);
    }
    return false;
}

} // namespace UIKit::Testing
