#pragma once

#include "Platform/CoreGraphics/CGRect.hpp"

#include <optional>
#include <string>
#include <vector>

namespace UIKit {

class UIAlertController;

namespace Testing {

// Taps the first enabled action of the alert titled so, as a person would: the alert goes, and
// the action's handler runs once the dismissal has finished (advance the clock and drain the main
// queue for it). False when there is no such action or the alert cannot take a tap now.
bool tapAlertAction(UIAlertController& alert, const std::string& title);

// The texts the alert's view shows (visibleTexts of its window, those inside the alert): top to
// bottom, and along a line left to right whatever the layout direction, so a mirrored row reads
// mirrored. Title, message, the text fields, then the buttons' titles. Empty while the alert is
// in no window.
std::vector<std::string> visibleAlertTexts(const UIAlertController& alert);

// The frame, in the window's coordinates, of the alert's shown button whose title reads so (the
// first in reading order); none when no button shows it. Tap its centre to press it.
std::optional<CoreGraphics::CGRect> alertButtonFrame(const UIAlertController& alert, const std::string& title);

} // namespace Testing
} // namespace UIKit
