#pragma once

namespace UIKit {
class UIViewController;
}

namespace TesselAppBase {

// setNeedsNavigationBarAppearanceUpdate(), asked by a screen after its NavigationPreferences
// changed. The screen on top of a NavigationController gets its bar appearance at once, without
// animation; a screen inside a container passes the request to the container (whose preferences
// then apply); a screen that is not on top, or whose view is not loaded, changes nothing. Served
// also when the screen turned off the automatic update on show.
void setNeedsNavigationBarAppearanceUpdate(UIKit::UIViewController& controller);

} // namespace TesselAppBase
