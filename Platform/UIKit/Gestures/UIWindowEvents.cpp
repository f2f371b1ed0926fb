#include "Platform/UIKit/Gestures/GestureArena.hpp"
#include "Platform/UIKit/View/UIEvent.hpp"
#include "Platform/UIKit/View/UIWindow.hpp"

namespace UIKit {

// Touches go to the recognizers of the hit view and its ancestors first, then to the hit view
// unless a recognition cancelled them there.
void UIWindow::sendEvent(UIEvent& event) { detail::GestureArena::shared().sendEvent(*this, event); }

} // namespace UIKit
