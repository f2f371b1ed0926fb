#pragma once

namespace UIKit {
class UINavigationBar;
class UIWindow;
} // namespace UIKit

// The back gestures of a navigation stack, as a person makes them.
namespace UIKit::Testing {

// Puts a finger down at the leading edge of the window (the left one, the right one right to
// left) and drags it `fraction` of the width inwards over `seconds`, leaving it down: the
// interactive pop is under way.
void beginSwipeBack(UIWindow& window, double fraction, double seconds, bool rightToLeft = false);
// Lifts the finger where it is: past half way (or flung) the pop finishes, else it is cancelled.
void endSwipeBack(UIWindow& window);
// Both: a whole swipe.
void swipeBack(UIWindow& window, double fraction, double seconds, bool rightToLeft = false);
// Taps the bar's back button; false when it shows none.
bool tapBackButton(UINavigationBar& bar);

} // namespace UIKit::Testing
