#include "TesselAppBase/Main/Coordinators/NavigationCoordinator.hpp"

namespace TesselAppBase {

void NavigationCoordinator::viewDidLoad() {
    NavigationController::viewDidLoad();
    // A stack given before the view loaded stays.
    if (viewControllers().empty()) setViewControllers(instantiateInitialViewControllers(), false);
}

} // namespace TesselAppBase
