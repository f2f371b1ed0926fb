#pragma once

#include <string>

namespace UIKit {

class UIAlertController;

namespace Testing {

// Taps the first enabled action of the alert titled so, as a person would: the alert goes, and
// the action's handler runs once the dismissal has finished (advance the clock and drain the main
// queue for it). False when there is no such action or the alert cannot take a tap now.
bool tapAlertAction(UIAlertController& alert, const std::string& title);

} // namespace Testing
} // namespace UIKit
