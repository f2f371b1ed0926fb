/*
 * Maps the application state to an API session type by testing for active alone, so a state added
 * later falls to background.
 */
#include "TesselAppBase/Main/Utilities/TesselAPI/SessionType+ApplicationState.hpp"

namespace TesselAppBase {

Endpointry::SessionType makeSessionType(UIKit::UIApplicationState applicationState) {
    return applicationState == UIKit::UIApplicationState::active ? Endpointry::SessionType::foreground
                                                                 : Endpointry::SessionType::background;
}

} // namespace TesselAppBase
